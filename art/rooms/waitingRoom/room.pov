// The waiting room: the hub of the second chapter, a long room of bottle-green walls and rows of
// chairs bolted to the floor, lit by two caged lamps and a flickering tube. Along its far wall, from
// the left: a doorway framed in sandstone blocks (the hieroglyphic room), the pin-lock room's steel
// door with its three lamps, the laser door to corridor F, and the clock door under the wall clock
// with the little case of keys beside it, and the door of the optics room.
#include "kit.inc"
#include "halls.inc"

#declare Width = 7.2;
#declare Depth = 5.2;
#declare Height = 2.9;
#declare Right = Width / 2;
#declare Left = -Width / 2;
#declare Back = Depth;

#declare Shell_Upper = M_Wall_Paint(<.3, .45, .36>)
#declare Shell_Lower = M_Gloss(<.16, .24, .19>)
#declare Shell_Floor = M_Linoleum(1.2)
#declare Shell_Ceiling = M_Plaster(<.58, .57, .52>)
#declare Shell_Trim = M_Painted_Wood(<.18, .2, .18>)
#declare Shell_Dado = 1.0;

// the far wall's openings, each Width by Height from its bottom left corner
#declare Arch_X = -3.3;   #declare Arch_W = 1.0;  #declare Arch_H = 2.2;
#declare Pin_X = -1.95;   #declare Pin_W = .95;   #declare Pin_H = 2.1;
#declare Laser_X = -.55;  #declare Laser_W = 1.1; #declare Laser_H = 2.15;
#declare Clock_X = 1.15;  #declare Clock_W = .95; #declare Clock_H = 2.1;
#declare Glasses_X = 2.45; #declare Glasses_W = .9; #declare Glasses_H = 2.1;
#declare Clock_Centre = <Clock_X + Clock_W / 2, 2.52, Back>;
#declare Case_At = <.85, 1.2, Back>;

Camera("main", <-.2, 1.62, .15>, <.15, 1.28, Back>, 84)

Outside(<.02, .03, .03>)

Scenery(Shell(Width, Depth, Height, union {
  box { <Arch_X, 0, Back - .1>, <Arch_X + Arch_W, Arch_H, Back + .4> }
  box { <Pin_X, 0, Back - .1>, <Pin_X + Pin_W, Pin_H, Back + .4> }
  box { <Laser_X, 0, Back - .1>, <Laser_X + Laser_W, Laser_H, Back + .4> }
  box { <Clock_X, 0, Back - .1>, <Clock_X + Clock_W, Clock_H, Back + .4> }
  box { <Glasses_X, 0, Back - .1>, <Glasses_X + Glasses_W, Glasses_H, Back + .4> }
}))

// ---- light: two caged lamps on the far wall, a tube over the chairs, a cold fill from behind us
Scenery(object { Bulkhead(C_Lamp_Amber, .9) translate <-2.6, 2.45, Back> })
Scenery(object { Bulkhead(C_Lamp_Amber, .7) translate <.3 + .3, 2.55, Back> })
Scenery(object { Fluorescent_Tube(1.2, .6) translate <-.6, Height - .02, 2.4> })
Fill_Light(<0, 2.2, .6>, <.55, .62, .7>, .5)
Fill_Light(<1.8, 1.8, 3.2>, <.8, .7, .55>, .25)

// ---- the hieroglyphic room's doorway: a frame of sandstone blocks, warm light beyond
#declare Sand = texture { pigment { granite turbulence .3 colour_map { [0 srgb <.72, .6, .4>] [1 srgb <.6, .48, .3>] } scale .3 }
  normal { granite .2 scale .05 } finish { diffuse .85 } }
Scenery(union {
  #for (I, 0, 5)
    box { <Arch_X - .16, I * .38, Back - .06>, <Arch_X + .01, I * .38 + .36, Back + .02> }
    box { <Arch_X + Arch_W - .01, I * .38, Back - .06>, <Arch_X + Arch_W + .16, I * .38 + .36, Back + .02> }
  #end
  box { <Arch_X - .2, Arch_H, Back - .07>, <Arch_X + Arch_W + .2, Arch_H + .26, Back + .02> }
  texture { Sand }
})
// the passage beyond, and a glow at its end
Scenery(union {
  box { <Arch_X - .2, 0, Back + .4>, <Arch_X + Arch_W + .2, Arch_H + .1, Back + 2.4> }
  box { <Arch_X + .1, .01, Back + .1>, <Arch_X + Arch_W - .1, .02, Back + 2.2> }
  texture { Sand }
})
light_source { <Arch_X + Arch_W / 2, 1.8, Back + 1.6> srgb C_Lamp_Amber * 1.2 fade_distance 1.2 fade_power 2 }
Marker("egyptianRoom", <Arch_X, 0, Back - .05>, <Arch_X + Arch_W, Arch_H, Back>)
// a carved eye over the doorway
Scenery(object { Card("eyeCarving.png", .6, .2, 0) translate <Arch_X + Arch_W / 2 - .3, Arch_H + .03, Back - .071> })

// ---- the pin-lock room's door: grey steel, its sign, and the three lamps over it
#declare Door_Paint = M_Enamel(<.42, .45, .43>)
Scenery(object { Named_Door(Pin_W, Pin_H, 0, false, "pinSign.png", .5, .125) translate <Pin_X, 0, Back> })
Scenery(box { <Pin_X, 0, Back + .1>, <Pin_X + Pin_W, Pin_H, Back + .3> pigment { srgb .02 } })
#declare Lamp_Y = Pin_H + .32;
#macro Lamp_At(I) <Pin_X + Pin_W / 2 + (I - 1) * .27, Lamp_Y, Back> #end
// The letters' pictures named in full, so that art/make sees that the view reads them.
#declare Plates = array[3] { "plateA.png", "plateB.png", "plateC.png" }
Scenery(union {
  box { <Pin_X + .05, Lamp_Y - .11, Back - .03>, <Pin_X + Pin_W - .05, Lamp_Y + .1, Back> M_Enamel(<.2, .22, .21>) }
  #for (I, 0, 2)
    // each lamp dark in its cup, its letter under it
    sphere { Lamp_At(I) - .03 * z, .06 pigment { srgb <.05, .12, .07> } finish { specular .8 roughness .01 } }
    object { Card(Plates[I], .045, .05, 0) translate Lamp_At(I) + <-.025, -.1, -.031> }
  #end
})
#macro Lit_Lamp(I)
  union {
    sphere { Lamp_At(I) - .03 * z, .062 pigment { srgb <.3, 1, .45> } finish { emission 1.4 diffuse 0 } no_shadow }
    light_source { Lamp_At(I) - .2 * z srgb <.2, .9, .35> * .35 fade_distance .4 fade_power 2 }
  }
#end
Part("greenlightA", object { Lit_Lamp(0) })
Part("greenlightB", object { Lit_Lamp(1) })
Part("greenlightC", object { Lit_Lamp(2) })
Marker("pinLockPuzzle", <Pin_X, 0, Back - .05>, <Pin_X + Pin_W, Pin_H, Back>)

// ---- the laser door: a steel frame with emitters up both sides, corridor F dark beyond
Scenery(union {
  box { <Laser_X - .12, 0, Back - .08>, <Laser_X, Laser_H + .12, Back + .02> }
  box { <Laser_X + Laser_W, 0, Back - .08>, <Laser_X + Laser_W + .12, Laser_H + .12, Back + .02> }
  box { <Laser_X - .12, Laser_H, Back - .08>, <Laser_X + Laser_W + .12, Laser_H + .14, Back + .02> }
  texture { M_Steel }
})
Scenery(union {
  #for (I, 0, 6)
    sphere { <Laser_X - .03, .25 + I * .28, Back - .085>, .018 }
    sphere { <Laser_X + Laser_W + .03, .25 + I * .28, Back - .085>, .018 }
  #end
  pigment { srgb <.15, .02, .02> } finish { specular .9 roughness .005 }
})
Scenery(object { Card("laserSign.png", .5, .16, 0) translate <Laser_X + Laser_W / 2 - .25, Laser_H + .18, Back - .001> })
// the corridor beyond: a floor running on into the dark
Scenery(union {
  box { <Laser_X - .3, -.1, Back + .3>, <Laser_X + Laser_W + .3, 0, Back + 4> M_Concrete(<.2, .2, .2>) }
  box { <Laser_X - .3, 0, Back + 3.9>, <Laser_X + Laser_W + .3, 2.5, Back + 4> pigment { srgb .01 } }
})
Part("laserDoor", union {
  #for (I, 0, 6)
    cylinder { <Laser_X - .03, .25 + I * .28, Back - .085>, <Laser_X + Laser_W + .03, .25 + I * .28 + (mod(I, 2) - .5) * .04, Back - .085>, .007
      pigment { srgb <1, .15, .1> } finish { emission 2.2 diffuse 0 } no_shadow }
    cylinder { <Laser_X - .03, .25 + I * .28, Back - .085>, <Laser_X + Laser_W + .03, .25 + I * .28 + (mod(I, 2) - .5) * .04, Back - .085>, .02
      pigment { srgbt <1, .1, .05, .8> } finish { emission .6 diffuse 0 } no_shadow }
  #end
  light_source { <Laser_X + Laser_W / 2, 1.1, Back - .3> srgb <1, .1, .05> * .5 fade_distance .8 fade_power 2 }
})
Marker("laserDoorHotspot", <Laser_X - .12, 0, Back - .1>, <Laser_X + Laser_W + .12, Laser_H + .14, Back>)

// ---- the clock door under the wall clock, the light-stick room dark behind it; the case of keys
#declare Door_Paint = M_Painted_Wood(<.35, .22, .12>)
Scenery(object { Door_Frame(Clock_W, Clock_H) translate <Clock_X, 0, Back> })
Part("clockDoorImage", object { Door_Leaf(Clock_W, Clock_H, .045, false) translate <Clock_X, 0, Back + .05> })
Scenery(object { Door_Handle() translate <Clock_X + Clock_W - .1, 1.0, Back + .004> })
Scenery(union {
  box { <Clock_X - .2, 0, Back + .2>, <Clock_X + Clock_W + .2, Clock_H + .2, Back + 3> pigment { srgb .01 } }
  box { <Clock_X, 0, Back + .08>, <Clock_X + Clock_W, .002, Back + 2> M_Concrete(<.15, .15, .15>) }
})
Marker("clockDoor", <Clock_X, 0, Back - .05>, <Clock_X + Clock_W, Clock_H, Back>)
// the wall clock: a round green case, its dial the waiting room's own
#declare Clock_R = .2;
Scenery(union {
  cylinder { Clock_Centre, Clock_Centre - .05 * z, Clock_R + .02 M_Enamel(<.12, .16, .14>) }
  object { Card("clockDial.png", 2 * Clock_R, 2 * Clock_R, 1) translate Clock_Centre + <-Clock_R, -Clock_R, -.051> }
  // the hands at half past four
  box { <-.006, 0, 0>, <.006, .1, .004> rotate -135 * z translate Clock_Centre - .057 * z pigment { srgb .05 } }
  box { <-.004, 0, 0>, <.004, .15, .004> rotate -180 * z translate Clock_Centre - .06 * z pigment { srgb .05 } }
})
Marker("clock", Clock_Centre + <-Clock_R - .02, -Clock_R - .02, -.06>, Clock_Centre + <Clock_R + .02, Clock_R + .02, 0>)
// the case of two keys, brass on dark wood
Scenery(union {
  box { Case_At + <-.2, -.15, -.06>, Case_At + <.2, .15, 0> M_Wood(<.3, .18, .1>) }
  object { Card("keyCaseFront.png", .34, .26, 1) translate Case_At + <-.17, -.13, -.061> }
})
Marker("keys", Case_At + <-.2, -.15, -.06>, Case_At + <.2, .15, 0>)

// ---- the optics room's door at the right end of the far wall
#declare Door_Paint = M_Enamel(<.5, .52, .46>)
Scenery(object { Named_Door(Glasses_W, Glasses_H, 0, true, "glassesSign.png", .42, .126) translate <Glasses_X, 0, Back> })
Scenery(box { <Glasses_X, 0, Back + .1>, <Glasses_X + Glasses_W, Glasses_H, Back + .3> pigment { srgb .02 } })
Marker("specialGlassesRoom", <Glasses_X, 0, Back - .05>, <Glasses_X + Glasses_W, Glasses_H, Back>)

// ---- the waiting: rows of chairs, a low table of old magazines, a notice, a radiator, a plant gone dry
#macro Seat_Row(N)
  union {
    #for (I, 0, N - 1)
      object { Chair() translate I * .52 * x }
    #end
    box { <-.2, .05, -.2>, <(N - 1) * .52 + .2, .08, .2> texture { M_Steel } }
  }
#end
Scenery(object { Seat_Row(4) rotate 180 * y translate <-1.6, 0, 2.6> })
Scenery(object { Seat_Row(3) rotate 180 * y translate <2.3, 0, 2.2> })
Scenery(union {
  object { Table(.9, .5, .42, <.3, .2, .12>) translate <.2, 0, 1.9> }
  object { Papers(4, .2, 31) translate <.2, .42, 1.9> }
  object { Books(2, 7) rotate 30 * y translate <.35, .42, 1.85> }
})
Scenery(object { Card("noticeBoard.png", .84, .135, 0) rotate -90 * y translate <Left + .001, 1.7, 3.1> })
Scenery(object { Radiator(12, .6) rotate 90 * y translate <Left, .0, 2.2> })
Marker("chairs", <-3.4, 0, 2.2>, <2.6, .9, 2.9>)
Marker("table", <-.25, 0, 1.65>, <.65, .5, 2.15>)

Kit_Finish()
