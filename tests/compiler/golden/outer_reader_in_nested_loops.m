box1=2.87;
for box2=1:1:3,
   for box3=1:1:2,
      box4=box3+box1;
      box15=box4;
         box5=box15;
   end;
box6=box5;
   box7=box6+box1;
   box8=box7+box1;
end;
box9=box8;
for box10=1:1:2,
end;
box11=box10;
box12=box11+box9;
   box15=box12;
   box13=box15;
   box15=box13;
   box14=box15;
