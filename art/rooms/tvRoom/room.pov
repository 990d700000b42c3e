// The TV room off corridor C: the patients' lounge, where the television was never switched off. It
// hisses on its stand against the far wall and lights the room a cold blue. A worn sofa faces it from
// the left; a low table in front of the door holds a photograph and a tablet still on; a whiteboard on
// the left wall keeps a half-wiped rota and something written over it; a projector on a trolley at the
// right points at a pull-down screen nobody pulled down.
#include "kit.inc"
#include "halls.inc"

#declare Width = 4.4;
#declare Depth = 4.6;
#declare Height = 2.7;
#declare Right = Width / 2;
#declare Left = -Width / 2;

#declare Shell_Upper = M_Wash(<.42, .46, .44>)
#declare Shell_Lower = M_Gloss(<.2, .3, .26>)
#declare Shell_Floor = M_Carpet(<.26, .2, .2>, .3)
#declare Shell_Dado = .95;

#declare Tv_Place = <.7, 0, Depth - .4>;      // the stand's middle, against the back wall
#declare Stand_H = .55;
#declare Screen_Low = Tv_Place + <-.27, Stand_H + .08, -.301>;
#declare Table_Place = <-.2, 0, 2.15>;
#declare Table_H = .42;
#declare Board_Z = 2.7;                        // the whiteboard's middle along the left wall
#declare Board_Y = 1.0;
#declare Trolley = <1.25, 0, 2.75>;

#declare Main_Eye = <.1, 1.6, .2>;
Camera("main", Main_Eye, <0, .8, Depth>, 76)
Camera("table", Table_Place + <0, 1.2, -.5>, Table_Place + <0, Table_H, .05>, 54)
Camera("whiteboard", <Left + 1.9, Board_Y + .7, Board_Z>, <Left, Board_Y + .62, Board_Z>, 56)
Camera("projector", Trolley + <-.5, 1.1, .8>, Trolley + <0, .66, 0>, 50)

Outside(<0, 0, 0>)

Scenery(Shell(Width, Depth, Height, union { box { <-.1, 0, -.1>, <0, 0, 0> } }))

// ---- light: the television above all, a weak ceiling globe, a little fill so nothing is black
Scenery(object { Globe_Lamp(.35, .25) translate <-.4, Height, 2.2> })
Fill_Light(<0, 2.2, .6>, <.5, .55, .62>, .7)
light_source { Screen_Low + <.27, .2, -.35> srgb <.55, .68, .95> * 2.2 fade_distance 1.2 fade_power 2 shadowless }

// ---- the television on its stand, the static on its screen
Part("tv", union {
  union {
    Rounded(<-.36, Stand_H, -.3>, <.36, Stand_H + .56, .22>, .03)
    box { <-.25, Stand_H + .1, .22>, <.25, Stand_H + .5, .4> }
    texture { pigment { srgb <.16, .15, .14> } finish { diffuse .6 specular .3 roughness .02 } }
  }
  object { Glowing("tvStatic.png", .54, .4, .75) translate Screen_Low - Tv_Place }
  cylinder { <.31, Stand_H + .1, -.301>, <.31, Stand_H + .1, -.305>, .012 pigment { srgb <.9, .2, .1> } finish { emission .8 } }
  // the stand and a tangle of cable
  union {
    box { <-.5, 0, -.3>, <.5, Stand_H, .3> }
    M_Painted_Wood(<.3, .22, .15>)
  }
  torus { .08, .008 rotate 90 * x translate <.42, .02, -.35> pigment { srgb .08 } }
  translate Tv_Place
})

// ---- the sofa on the left, facing the television
#macro Sofa(Length)
  union {
    Rounded(<-Length / 2, .18, -.42>, <Length / 2, .44, .42>, .06)
    Rounded(<-Length / 2, .3, .26>, <Length / 2, .86, .46>, .08)
    Rounded(<-Length / 2 - .14, .18, -.42>, <-Length / 2 + .02, .64, .46>, .06)
    Rounded(<Length / 2 - .02, .18, -.42>, <Length / 2 + .14, .64, .46>, .06)
    Rounded(<-Length / 2 + .05, .44, -.38>, <-.02, .52, .24>, .05)
    Rounded(<.02, .44, -.38>, <Length / 2 - .05, .52, .24>, .05)
    #for (X, -1, 1, 2) #for (Z, -1, 1, 2) cylinder { <X * (Length / 2), 0, Z * .36>, <X * (Length / 2), .18, Z * .36>, .025 texture { M_Brass } } #end #end
    M_Fabric(<.34, .22, .18>)
  }
#end
Part("sofa", object { Sofa(1.6) rotate -90 * y translate <Left + .6, 0, 2.9> })
Scenery(superellipsoid { <.3, .2> scale <.3, .035, .34> rotate <0, 20, 4> translate <Left + .62, .56, 3.25> M_Fabric(<.5, .55, .6>) })

// ---- the low table with the photograph, the tablet, a mug and the remote
Part("table", object { Table(1.0, .56, Table_H, <.3, .2, .12>) translate Table_Place })
Part("tablet", union {
  object { Rounded(<-.13, 0, -.09>, <.13, .012, .09>, .006)
    texture { pigment { srgb .08 } finish { specular .4 roughness .01 } } }
  object { Glowing("tabletScreen.png", .22, .15, .9) rotate 90 * x translate <-.11, .0126, -.075> }
  rotate -14 * y translate Table_Place + <.22, Table_H, .02>
})
Part("photo", object { Card("tvPhoto.png", .15, .118, 1) rotate 90 * x translate <-.075, .001, -.059> rotate 9 * y translate Table_Place + <-.24, Table_H + .003, -.06> })
Scenery(union {
  difference { cylinder { 0, .095 * y, .04 } cylinder { .008 * y, .1 * y, .034 } }
  torus { .028, .007 rotate 90 * x translate <.05, .05, 0> }
  M_Enamel(<.8, .78, .7>)
  translate Table_Place + <.4, Table_H, -.16>
})
Scenery(object { Rounded(<-.025, 0, -.09>, <.025, .02, .09>, .008) texture { pigment { srgb .1 } } rotate 70 * y translate Table_Place + <-.02, Table_H, -.17> })
Scenery(object { Papers(2, .08, 41) translate Table_Place + <.05, Table_H + .001, .18> })

// ---- the whiteboard on the left wall
Part("whiteboard", union {
  object { Card("whiteboard.png", 1.4, .92, 1) translate <-.7, 0, 0> }
  box { <-.72, -.03, -.06>, <.72, 0, 0> texture { M_Steel } }
  cylinder { <-.2, .005, -.04>, <-.05, .005, -.04>, .01 pigment { srgb <.8, .1, .1> } }
  rotate -90 * y translate <Left + .002, Board_Y, Board_Z>
})

// ---- the projector on its trolley, and its screen rolled up over the back wall
Part("projector", union {
  union {
    box { <-.3, .0, -.22>, <.3, .03, .22> }
    box { <-.3, .6, -.22>, <.3, .63, .22> }
    #for (X, -1, 1, 2) #for (Z, -1, 1, 2) cylinder { <X * .28, 0, Z * .2>, <X * .28, .63, Z * .2>, .012 } #end #end
    texture { M_Steel }
  }
  union {
    Rounded(<-.16, .63, -.14>, <.16, .75, .16>, .02)
    texture { pigment { srgb <.5, .5, .48> } finish { specular .3 roughness .03 } }
  }
  difference { cylinder { <0, .69, -.14>, <0, .69, -.2>, .045 } cylinder { <0, .69, -.15>, <0, .69, -.21>, .035 } texture { pigment { srgb .1 } } }
  cylinder { <0, .69, -.16>, <0, .69, -.17>, .036 texture { M_Glass } }
  rotate 145 * y translate Trolley
})
Scenery(union {
  cylinder { <-.9, Height - .15, Depth - .08>, <.1, Height - .15, Depth - .08>, .05 }
  box { <-.95, Height - .12, Depth - .12>, <.15, Height - .08, Depth - .02> }
  M_Enamel(<.85, .84, .8>)
})
Scenery(union {
  object { Chair() rotate 120 * y translate <-1.35, 0, 1.15> }
  object { Beanbag(<.3, .4, .35>) translate <-.9, 0, Depth - .6> }
  object { Books(4, 33) rotate 30 * y translate <Right - .4, 0, Depth - .5> }
  object { Papers(5, .25, 52) translate <.9, .001, 1.3> }
})
Marker("door", <-.5, 0, -.05>, <.5, 2.05, 0>)

Kit_Finish()
