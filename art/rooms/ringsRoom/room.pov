// The rings room: a squat vault of riveted iron plate and old brick, one caged amber lamp. In the far
// wall a heavy steel door that slides up into the wall; beside it, on an iron plate, the rings lock
// with the red sun of eight rays over it. A workbench of gauges and spare rings stands to the left.
#include "kit.inc"
#include "halls.inc"

#declare Width = 4;
#declare Depth = 6.2;
#declare Height = 3;
#declare Right = Width / 2;
#declare Left = -Width / 2;

#declare Shell_Upper = M_Brick_Tiles(<.42, .25, .18>, .12)
#declare Shell_Lower = M_Concrete(<.34, .33, .31>)
#declare Shell_Floor = M_Concrete(<.3, .3, .29>)
#declare Shell_Trim = M_Enamel(<.22, .22, .2>)
#declare Shell_Dado = .8;

#declare Door_X = -.3;  #declare Door_W = 1.1;  #declare Door_H = 2.0;
#declare Lock = <.95, 1.45, Depth>;

Camera("main", <0, 1.5, .3>, <0, 1.55, Depth>, 66)

Outside(<.02, .02, .02>)

Scenery(
  Shell(Width, Depth, Height, union {
    box { <Door_X - Door_W / 2, 0, Depth - .1>, <Door_X + Door_W / 2, Door_H, Depth + .5> }
  })
)

// ---- light: the caged lamp over the lock, a faint green from corridor G beyond the door
Scenery(object { Bulkhead(C_Lamp_Amber, .9) translate <Lock.x, Lock.y + .75, Depth - .01> })
Fill_Light(<0, 2.2, .8>, <.5, .45, .4>, .8)
light_source { <Door_X, 1.6, Depth + 1.5> srgb <.45, .7, .55> * .8 fade_distance 1 fade_power 2 }

// corridor G beyond the door: green tiles, a glimpse
Scenery(union {
  box { <-3, -.1, Depth + .15>, <3, 0, Depth + 4> M_Concrete(<.3, .33, .3>) }
  box { <Door_X - .9, 0, Depth + .2>, <Door_X - .8, 2.5, Depth + 4> M_Gloss(C_Bottle_Green) }
  box { <Door_X + .8, 0, Depth + .2>, <Door_X + .9, 2.5, Depth + 4> M_Gloss(C_Bottle_Green) }
  box { <-3, 0, Depth + 3.9>, <3, 2.5, Depth + 4> M_Gloss(C_Bottle_Green * .8) }
})

// ---- the heavy door: riveted steel with cross ribs, in its frame of iron channel
#declare Door_Thing = union {
  box { <-Door_W / 2 - .02, 0, -.06>, <Door_W / 2 + .02, Door_H + .02, 0> }
  #for (Y, .3, Door_H - .1, .45) box { <-Door_W / 2, Y, -.085>, <Door_W / 2, Y + .07, -.06> } #end
  #for (Y, .15, Door_H, .2) #for (X, -Door_W / 2 + .06, Door_W / 2 - .05, Door_W - .12)
    sphere { <X, Y, -.062>, .014 }
  #end #end
  texture { M_Steel } translate <Door_X, 0, Depth - .02>
}
Part("door", Door_Thing)
Scenery(union {
  box { <Door_X - Door_W / 2 - .12, 0, Depth - .1>, <Door_X - Door_W / 2, Door_H + .12, Depth> }
  box { <Door_X + Door_W / 2, 0, Depth - .1>, <Door_X + Door_W / 2 + .12, Door_H + .12, Depth> }
  box { <Door_X - Door_W / 2 - .12, Door_H, Depth - .1>, <Door_X + Door_W / 2 + .12, Door_H + .12, Depth> }
  texture { M_Steel }
})
Marker("doorway", <Door_X - Door_W / 2, 0, Depth>, <Door_X + Door_W / 2, Door_H, Depth>)

// ---- the rings lock: an iron plate, a brass bezel and the four painted rings, the sun over them
Part("lock", union {
  box { <-.38, -.42, -.03>, <.38, .42, 0> texture { M_Steel } }
  cylinder { <0, 0, -.05>, <0, 0, -.03>, .3 texture { M_Brass } }
  object { Card("rings.png", .54, .54, 1) translate <-.27, -.27, -.0505> }
  object { Card("sun.png", .36, .18, 0) translate <-.18, .44, -.001> }
  translate Lock
})

// ---- the workbench: gauges, a vice, a spare ring leaning on the wall, cable coiled below
Scenery(union {
  object { Table(1.4, .6, .85, <.3, .22, .15>) translate <Left + .9, 0, 2.8> }
  torus { .2, .03 rotate 90 * x translate <Left + .5, 1.1, 3.05> texture { M_Brass } }
  torus { .14, .025 rotate 90 * x rotate 20 * y translate <Left + 1.1, 1.0, 3.0> pigment { srgb <.55, .22, .16> } }
  cylinder { <Left + 1.3, .86, 2.7>, <Left + 1.3, .98, 2.7>, .07 texture { M_Brass } }
  object { Papers(3, .25, 23) translate <Left + .9, .86, 2.8> }
  torus { .25, .03 translate <Left + .6, .03, 3.2> texture { M_Steel } }
  torus { .2, .03 translate <Left + .62, .08, 3.22> texture { M_Steel } }
})
Marker("bench", <Left + .2, 0, 2.5>, <Left + 1.6, 1.3, 3.1>)

Kit_Finish()
