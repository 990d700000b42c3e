// Corridor D: the cold wing. Bare concrete underfoot with water standing on it, white tiles gone grey
// below and a blue-grey wash above, two fluorescent tubes, one of them failing. The roof leaks: a
// ceiling panel hangs down halfway along and a bucket catches the drips under it. On the left the
// library's steel door with its wiring panel; on the right the reception's doors; ahead a door chained
// shut, and on the right before it the way on into corridor E.
#include "kit.inc"
#include "halls.inc"

#declare Width = 2.6;
#declare Depth = 9;
#declare Height = 2.9;
#declare Right = Width / 2;
#declare Left = -Width / 2;

#declare Shell_Upper = M_Wash(<.55, .6, .62>)
#declare Shell_Lower = M_Tiles(.45)
#declare Shell_Floor = M_Concrete(<.46, .46, .44>)
#declare Shell_Trim = M_Painted_Wood(<.3, .34, .36>)
#declare Shell_Dado = 1.4;

#declare Steel_Z = 3.2;  #declare Steel_W = 1.1;  #declare Steel_H = 2.15;
#declare Reception_Z = 2.0;  #declare Reception_W = 1.3;  #declare Door_H = 2.1;
#declare Way_Z = 6.6;  #declare Way_W = 1.2;
#declare End_W = .9;
// the wiring panel on the wall to the right of the steel door, and the board's socket under it
#declare Panel = <Left, 1.4, Steel_Z + Steel_W + .5>;
#declare Socket = <Left, .95, Steel_Z + Steel_W + .5>;

#macro On_Left_Wall(Z) rotate -90 * y translate <Left, 0, Z> #end
#macro On_Right_Wall(Z, W) rotate 90 * y translate <Right, 0, Z + W> #end

#declare Main_Eye = <-.1, 1.6, .35>;
Camera("main", Main_Eye, <.1, 1.15, Depth>, 72)
// the steel door square on, its panel and socket at the right
Camera("electronicDoor", <.85, 1.35, Steel_Z + .85>, <Left, 1.15, Steel_Z + .85>, 74)

Outside(<.04, .05, .06>)

Scenery(
  Shell(Width, Depth, Height, union {
    object { Door_Opening(Steel_W, Steel_H) On_Left_Wall(Steel_Z) }
    object { Door_Opening(Reception_W, Door_H) On_Right_Wall(Reception_Z, Reception_W) }
    object { Door_Opening(Way_W, 2.3) On_Right_Wall(Way_Z, Way_W) }
    object { Door_Opening(End_W, Door_H) translate <-End_W / 2, 0, Depth> }
  })
)

// ---- light: a good tube over the steel door, a failing one further on; the way to E glows red
Scenery(object { Fluorescent_Tube(1.2, .9) translate <0, Height, 3.4> })
Scenery(object { Fluorescent_Tube(1.2, .3) translate <0, Height, 7.2> })
Fill_Light(<0, 2.2, .7>, <.55, .62, .7>, .7)
Fill_Light(<0, 1.5, 5.5>, <.5, .58, .66>, .35)

// ---- the steel door, and what lies behind it: the library's warm shelves
#declare Steel_Frame = object { Steel_Door(Steel_W, Steel_H, 0) clipped_by { box { <-.2, -.1, -.06>, <Steel_W + .2, Steel_H + .3, .1> } } }
Scenery(union {
  difference {
    object { Steel_Door(Steel_W, Steel_H, 0) }
    box { <0, 0, -.2>, <Steel_W, Steel_H, -.054> }
  }
  On_Left_Wall(Steel_Z)
})
Part("doorImage", object {
  intersection { object { Steel_Door(Steel_W, Steel_H, 0) } box { <.001, 0, -.2>, <Steel_W - .001, Steel_H - .001, -.054> } }
  On_Left_Wall(Steel_Z) })
Scenery(union {
  box { <Left - 3, -.1, Steel_Z - 1>, <Left - .15, 0, Steel_Z + 2> M_Boards(<.32, .22, .14>, .12) }
  object { Bookcase(1.6, 2.3, 6, 4) rotate -90 * y translate <Left - 1.9, 0, Steel_Z + .55> }
  object { Table(1.2, .7, .76, <.3, .2, .12>) translate <Left - .9, 0, Steel_Z + .4> }
  box { <Left - 2.3, 0, Steel_Z - .4>, <Left - 2.2, 2.6, Steel_Z + 1.5> M_Wash(<.45, .36, .26>) }
  box { <Left - 2.5, 0, Steel_Z + 1.4>, <Left - .15, 2.6, Steel_Z + 1.5> M_Wash(<.45, .36, .26>) }
  box { <Left - 2.5, 0, Steel_Z - .4>, <Left - .15, 2.6, Steel_Z - .3> M_Wash(<.45, .36, .26>) }
  box { <Left - 2.5, 2.5, Steel_Z - .4>, <Left - .15, 2.6, Steel_Z + 1.5> texture { M_Soot } }
  light_source { <Left - 1, 2.1, Steel_Z + .5> srgb C_Lamp_Amber * 1.6 fade_distance 1 fade_power 2 }
})
Scenery(object { Card("signLibrary.png", .6, .2, 0) rotate -90 * y translate <Left + .003, Steel_H + .3, Steel_Z + .25> })
Marker("electronicDoor", <Left, 0, Steel_Z - .1>, <Left + .05, Steel_H + .2, Socket.z + .15>)
Marker("door", <Left, 0, Steel_Z>, <Left, Steel_H, Steel_Z + Steel_W>)

// the wiring panel, its lid stencilled; the socket for the board below it, and the board itself
Part("wiringPuzzle", union {
  object { Wall_Box(.4, .3, .08) translate -.15 * y }
  object { Card("panelLabel.png", .36, .27, 0) translate <-.18, -.135, -.0805> }
  rotate -90 * y translate Panel
})
Scenery(union {
  object { Wall_Box(.32, .12, .05) translate -.06 * y }
  box { <-.12, -.008, -.052>, <.12, .008, -.049> texture { M_Soot } }
  // the cable from the socket up into the panel, and from the panel into the door frame
  cylinder { <.14, .06, -.02>, <.14, .3, -.02>, .012 pigment { srgb .08 } }
  cylinder { <-.16, .37, -.02>, <-.45, .37, -.02>, .012 pigment { srgb .08 } }
  rotate -90 * y translate Socket
})
Part("circuitBoard", union {
  box { <-.11, 0, -.004>, <.11, .11, .004> texture { pigment { image_map { png "board.png" interpolate 2 } scale <.22, .11, 1> translate -.11 * x } finish { diffuse .7 specular .4 } } }
  // plugged into the slot on the socket's face, standing up before it and leaning a little out
  rotate -10 * x rotate -90 * y translate Socket + <.058, -.004, 0>
})

// ---- the reception's glass doors, propped a crack; the way on to E, red-lit; the chained door
#declare Door_Paint = M_Enamel(<.28, .3, .3>)
Part("reception", union {
  object { Door(Reception_W / 2, Door_H, 0, true) }
  object { Door(Reception_W / 2, Door_H, 0, true) scale <-1, 1, 1> translate Reception_W * x }
  object { Card("signReception.png", .6, .2, 0) translate <Reception_W / 2 - .3, Door_H + .1, -.003> }
  On_Right_Wall(Reception_Z, Reception_W)
})
Scenery(union {
  box { <Right + .15, -.1, Way_Z - .5>, <Right + 2.5, 0, Way_Z + Way_W + .5> M_Boards(<.3, .16, .1>, .1) }
  box { <Right + 1.2, 0, Way_Z - .5>, <Right + 1.3, 2.6, Way_Z + Way_W + .5> M_Wash(<.4, .14, .12>) }
  box { <Right + .15, 2.4, Way_Z - .5>, <Right + 2.5, 2.5, Way_Z + Way_W + .5> texture { M_Soot } }
  light_source { <Right + .9, 2.1, Way_Z + .6> srgb <1, .2, .15> * 2 fade_distance .9 fade_power 2 }
})
Marker("corridorE", <Right, 0, Way_Z>, <Right, 2.3, Way_Z + Way_W>)
#declare Door_Paint = M_Enamel(<.45, .42, .32>)
Part("lockedDoor", union {
  object { Door(End_W, Door_H, 0, false) }
  object { Card("signNoEntry.png", .45, .15, 0) translate <.22, 1.55, .01> }
  // a chain across it through the handle, padlocked
  #for (I, 0, 22)
    torus { .018, .005 rotate (mod(I, 2) * 90) * x translate <.05 + I * .035, 1.0 + .02 * sin(I / 3.5), -.02> texture { M_Steel } }
  #end
  box { <.42, .9, -.04>, <.5, .98, -.01> texture { M_Brass } }
  translate <-End_W / 2, 0, Depth>
})

// ---- the leak: a fallen ceiling panel, a bucket, a puddle spreading from it, and old damage
Scenery(union {
  box { <-.3, -.01, -.3>, <.3, .01, .3> rotate <55, 10, 0> translate <.35, Height - .32, 5.1> M_Plaster(<.6, .58, .5>) }
  box { <.05, Height - .02, 4.8>, <.65, Height + .1, 5.4> texture { M_Soot } }
  object { Bucket() translate <.45, 0, 5.2> }
  disc { 0, y, .6 scale <1.4, 1, 2.2> translate <.3, .002, 5.0> texture { M_Puddle } }
  disc { <-.6, .002, 7.4>, y, .4 texture { M_Puddle } }
  object { Radiator(8, .5) rotate 90 * y translate <Right, 0, 4.2> }
  object { Papers(4, .3, 31) translate <-.5, .001, 6.2> }
  object { Carton(.45, .35, .32) rotate -15 * y translate <Left + .3, 0, 7.8> }
})
Marker("bucket", <.25, 0, 5.0>, <.65, .32, 5.4>)

Kit_Finish()
