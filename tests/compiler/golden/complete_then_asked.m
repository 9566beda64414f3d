box1=-3;
box2=box1;
if (box1>0),
   box3=box2+box1;
end;
box5=box2+box1;
for box6=1:-1:1,
   box7=box6-box2;
   box8=box7+box1;
end;
box9=box8;
box10=box9+box5;
box11=box10+box1;
