// The constellation room behind the crazy zone's starry door: a small square room painted dark blue, a
// desk with a green lamp, a chair, a globe of the sky on a stand. With the lamp on it is only a room.
// With the lamp off, luminous paint glows on the walls and the ceiling: pictures on the left, the wall
// of stones on the right, stars overhead. The close-ups of the walls and ceiling are flat charts.
#include "kit.inc"
#include "halls.inc"

#declare Width = 3.6;
#declare Depth = 3.8;
#declare Height = 2.7;
#declare Right = Width / 2;
#declare Left = -Width / 2;
#declare Dark = Kit_Listed("lamp", Hidden_Names);

#declare Shell_Upper = M_Wash(<.2, .24, .36>)
#declare Shell_Lower = M_Gloss(<.14, .17, .26>)
#declare Shell_Floor = M_Floor_Boards(<.28, .2, .14>, .12)
#declare Shell_Ceiling = M_Plaster(<.22, .25, .36>)
#declare Shell_Dado = .8;

Camera("main", <0, 1.5, .15>, <0, 1.55, Depth>, 84)

Outside(<.02, .02, .02>)
Scenery(Shell(Width, Depth, Height, box { <9, 9, 9>, <10, 10, 10> }))

// the desk against the back wall, its lamp (hidden in the dark view), a chair, the sky globe
Scenery(object { Desk(1.3, .6, .76) translate <-.2, 0, Depth - .4> })
Part("lamp", union {
  object { Desk_Lamp(1.4) rotate 180 * y translate <.2, .76, Depth - .35> }
  Fill_Light(<0, 2.2, 1>, <.55, .55, .6>, 1.1)
  Fill_Light(<0, 1.6, 2.6>, C_Lamp_Amber, .45)
  Fill_Light(<-1.2, 2.2, 1.2>, <.55, .55, .62>, .5)
  Fill_Light(<1.2, 2.2, 1.2>, <.55, .55, .62>, .5)
})
Marker("lampBox", <-.1, .76, Depth - .6>, <.5, 1.25, Depth - .1>)
Scenery(object { Chair() rotate 170 * y translate <-.3, 0, Depth - 1.1> })
Scenery(union {
  cylinder { 0, .9 * y, .02 texture { M_Brass } }
  cylinder { 0, .02 * y, .2 texture { M_Brass } }
  sphere { 1.1 * y, .2 pigment { srgb <.2, .28, .5> } finish { specular .4 } }
  torus { .22, .01 rotate 90 * x rotate 23 * z translate 1.1 * y texture { M_Brass } }
  translate <Right - .6, 0, Depth - .7>
})
// the dark's faint blue, so that the glowing paint has a room around it
#if (Dark) Fill_Light(<0, 1.5, 1.2>, <.2, .25, .45>, .6) #end

// ---- the glowing paint: seen only in the dark
#if (Dark)
  Scenery(object { Glowing("leftWallGlow.png", 2.4, 1.2, 1.2) rotate -90 * y translate <Left + .003, 1.05, .9> })
  Scenery(object { Glowing("rightWallGlow.png", 2.4, 1.2, 1.2) rotate 90 * y translate <Right - .003, 1.05, .9 + 2.4> })
  Scenery(object { Glowing("ceilingGlow.png", 2.6, 2.2, 1.2) rotate 90 * x translate <-1.3, Height - .003, .9> })
#end
Marker("leftWall", <Left, 1.05, .9>, <Left, 2.25, 3.3>)
Marker("rightWall", <Right, 1.05, .9>, <Right, 2.25, 3.3>)
Marker("ceiling", <-1.3, Height, .9>, <1.3, Height, 3.1>)

Kit_Finish()
