box1=3;
box2=box1;
while box1>0
   box3=cos(box2);
