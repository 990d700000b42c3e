// The special-glasses room off the waiting room: the clinic's eye room. An eye chart on the back wall,
// an examination chair under a hanging lamp, a slit lamp on its table, a shelf of cracked spectacles, and
// on a little desk by the chair a pair of heavy glasses with violet lenses beside an open book. The
// walls are a cold violet-grey; the glasses find more written on them than shows.
#include "kit.inc"
#include "halls.inc"

#declare Width = 3.8;
#declare Depth = 4.4;
#declare Height = 2.8;
#declare Right = Width / 2;
#declare Left = -Width / 2;

#declare Desk_At = <.62, 0, 2.05>;
#declare Desk_H = .74;
#declare Glasses_At = Desk_At + <-.2, Desk_H, -.05>;
#declare Book_At = Desk_At + <.22, Desk_H, .02>;
#declare Chart_At = <-.55, 1.05, Depth>;

Camera("main", <-.15, 1.6, .3>, <.15, 1.05, Depth>, 70)

Outside(<0, 0, 0>)

#declare Shell_Upper = M_Wash(<.44, .42, .5>)
#declare Shell_Lower = M_Gloss(<.2, .22, .28>)
#declare Shell_Floor = M_Linoleum(.8)
#declare Shell_Ceiling = M_Plaster(<.56, .56, .58>)
#declare Shell_Dado = 1.0;
Scenery(Shell(Width, Depth, Height, union { box { <-.1, 0, -.1>, <0, 0, 0> } }))

// ---- light: a tube over the chart, the examination lamp over the chair, a cold fill from the door
Scenery(object { Fluorescent_Tube(1.2, .25) translate <.2, Height, Depth - 1.6> })
Scenery(object { Globe_Lamp(.45, .6) translate <-.7, Height, 2.6> })
Fill_Light(<0, 2.2, .6>, <.6, .6, .68>, .7)
Fill_Light(Desk_At + <-.4, 1.4, -.5>, <.7, .64, .58>, .35)

// ---- the eye chart: letters falling away line by line, and the strip of light under it
Scenery(object { Card("glassesChart.png", .6, .9, 0) translate Chart_At + <0, 0, -.001> })
Marker("chart", Chart_At, Chart_At + <.6, .9, 0>)
// where the glasses find a line written on the wall, over the shelf
Marker("wallSecret", <.2, 2.0, Depth>, <1.5, 2.4, Depth>)

// ---- the examination chair, tilted back, under its lamp
#declare Leather = texture { pigment { srgb <.28, .1, .1> } normal { wrinkles .2 scale .05 } finish { diffuse .7 specular .25 roughness .03 } }
Part("chair", union {
  cylinder { 0, .38 * y, .08 texture { M_Steel } }
  cylinder { 0, .03 * y, .28 texture { M_Steel } }
  Rounded(<-.26, .38, -.28>, <.26, .5, .26>, .04)
  object { Rounded(<-.25, 0, -.04>, <.25, .72, .06>, .04) rotate -18 * x translate <0, .48, .24> }
  object { Rounded(<-.12, 0, -.04>, <.12, .16, .06>, .03) rotate -25 * x translate <0, 1.15, .46> }
  #for (X, -1, 1, 2)
    Rounded(<X * .3 - .05, .62, -.22>, <X * .3 + .05, .67, .2>, .02)
    torus { .045, .008 rotate 90 * z translate <X * .3, .645, -.05> texture { M_Brass } }
  #end
  texture { Leather }
  rotate 200 * y translate <-.55, 0, 2.45>
})

// ---- the slit lamp on its little table by the wall
Part("slitLamp", union {
  object { Table(.5, .4, .7, <.2, .2, .22>) }
  union {
    box { <-.12, .7, -.12>, <.12, .74, .12> }
    cylinder { <0, .74, 0>, <0, 1.05, 0>, .02 }
    cylinder { <0, 1.05, -.1>, <0, 1.05, .12>, .05 }
    cylinder { <0, 1.05, -.12>, <0, 1.05, -.1>, .03 pigment { srgb <.05, .05, .07> } }
    object { Rounded(<-.13, .74, .1>, <.13, 1.12, .13>, .01) }
    M_Enamel(<.65, .66, .62>)
  }
  rotate 10 * y translate <-1.45, 0, 3.55>
})

// ---- the shelf of spectacles on the right wall: frames by the dozen, each lens cracked
#macro Spectacles(Seed)
  #local S = seed(Seed);
  union {
    torus { .022, .003 rotate 90 * x translate -.028 * x }
    torus { .022, .003 rotate 90 * x translate .028 * x }
    cylinder { <-.006, .004, 0>, <.006, .004, 0>, .002 }
    cylinder { <-.05, 0, 0>, <-.052, 0, .09>, .002 }
    cylinder { <.05, 0, 0>, <.052, 0, .09>, .002 }
    pigment { srgb <.1 + .3 * rand(S), .08 + .1 * rand(S), .06> }
    finish { specular .4 roughness .02 }
    rotate <-90, 0, 0>
  }
#end
Part("shelves", union {
  #for (Row, 0, 2)
    box { <0, 0, 0>, <1.3, .02, .18> translate <0, 1.0 + .35 * Row, 0> M_Wood(<.3, .22, .14>) }
    #for (I, 0, 8)
      object { Spectacles(Row * 10 + I) rotate <0, 20 * (mod(I, 3) - 1), 0> translate <.08 + .14 * I, 1.022 + .35 * Row, .08> }
    #end
  #end
  translate <.25, 0, Depth - .19>
})

// ---- the desk by the chair, the open book on it and the glasses beside it
Scenery(object { Desk(.9, .5, Desk_H) rotate 180 * y translate Desk_At })
Part("book", union {
  object { Book(.15, .22, .025, <.2, .24, .32>) rotate <0, 0, -4> translate <-.075, 0, 0> }
  object { Book(.15, .22, .025, <.2, .24, .32>) rotate <0, 180, -4> translate <.075, 0, 0> }
  box { <-.14, .025, -.1>, <.14, .027, .1> M_Paper(<.84, .8, .7>) }
  rotate -8 * y translate Book_At
})
Part("glasses", union {
  // heavy black frames with violet lenses
  #for (X, -1, 1, 2)
    difference {
      cylinder { <X * .038, 0, -.003>, <X * .038, 0, .003>, .03 }
      cylinder { <X * .038, 0, -.01>, <X * .038, 0, .01>, .024 }
      pigment { srgb .03 } finish { specular .5 roughness .01 }
    }
    cylinder { <X * .038, 0, -.001>, <X * .038, 0, .001>, .0245 pigment { srgbf <.5, .25, .85, .6> } finish { specular .9 roughness .002 reflection .1 } }
    cylinder { <X * .068, 0, 0>, <X * .07, -.01, .12>, .003 pigment { srgb .03 } }
  #end
  box { <-.01, .012, -.003>, <.01, .018, .003> pigment { srgb .03 } }
  rotate <-80, 25, 0> translate Glasses_At + <0, .033, 0>
})
Scenery(object { Papers(3, .12, 41) translate Desk_At + <-.1, Desk_H + .001, .1> })
Scenery(object { Books(3, 44) rotate 30 * y translate <Right - .5, 0, 1.4> })

Kit_Finish()
