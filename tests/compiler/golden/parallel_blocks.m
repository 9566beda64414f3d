box1=2;
for box2=1:1:2,
   box3=abs(box2);
end;
box4=box3;
box5=box1;
if (box1>0),
   box6=sin(box5);
end;
box8=box4+box5;
box9=box8
