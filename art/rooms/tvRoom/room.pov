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
Camera("projector", Trolley + <-1.22, 1.34, .56>, Trolley + <.02, .7, .02>, 56)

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

// ---- the projector on its trolley, and its screen rolled up over the back wall: an old reel-to-reel
// film projector in green enamel, a film still threaded from the full reel to the empty one, the lens
// grey with dust; film cans and a spare lamp's box on the shelf below, its lead run to the wall
#macro Reel(R, Wound)
  union {
    #for (S, -1, 1, 2)
      difference {
        cylinder { <S * .011, 0, 0>, <S * .014, 0, 0>, R }
        #for (A, 0, 2) cylinder { <-.1, R * .55, 0>, <.1, R * .55, 0>, R * .22 rotate A * 120 * x } #end
        texture { M_Steel }
      }
    #end
    cylinder { <-.014, 0, 0>, <.014, 0, 0>, .018 texture { M_Steel } }
    #if (Wound > .02)
      difference { cylinder { <-.01, 0, 0>, <.01, 0, 0>, Wound } cylinder { <-.02, 0, 0>, <.02, 0, 0>, .018 }
        texture { pigment { srgb <.16, .1, .07> } finish { specular .5 roughness .01 } } }
    #end
  }
#end
#declare Enamel = texture { pigment { srgb <.16, .24, .19> } finish { diffuse .7 specular .3 roughness .025 } }
#declare Film = texture { pigment { srgb <.2, .13, .08> } finish { specular .4 roughness .02 } }
#declare Front_Reel = <.1, 1.03, -.1>;
#declare Back_Reel = <.1, 1.0, .2>;
Part("projector", union {
  // the trolley: two steel trays on four legs and casters
  union {
    box { <-.3, .05, -.22>, <.3, .08, .22> }
    box { <-.3, .6, -.22>, <.3, .63, .22> }
    #for (X, -1, 1, 2) #for (Z, -1, 1, 2) cylinder { <X * .28, .05, Z * .2>, <X * .28, .63, Z * .2>, .012 } #end #end
    texture { M_Steel }
  }
  #for (X, -1, 1, 2) #for (Z, -1, 1, 2)
    cylinder { <X * .28 - .012, .026, Z * .2>, <X * .28 + .012, .026, Z * .2>, .026 texture { M_Black_Rubber } }
  #end #end
  // the body: a lamp house with louvres down its far side and a chimney, a carrying handle
  union {
    Rounded(<-.14, .63, -.15>, <.14, .86, .17>, .025)
    box { <-.07, .86, .05>, <.07, .9, .15> }
    texture { Enamel }
  }
  union {
    #for (Y, .68, .82, .022) box { <-.146, Y, -.08>, <-.139, Y + .009, .14> } #end
    #for (Z, .065, .14, .018) box { <-.06, .899, Z>, <.06, .904, Z + .008> } #end
    texture { pigment { srgb .04 } }
  }
  union {
    cylinder { <-.05, .86, -.02>, <-.05, .9, -.02>, .007 }
    cylinder { <.05, .86, -.02>, <.05, .9, -.02>, .007 }
    cylinder { <-.05, .9, -.02>, <.05, .9, -.02>, .009 }
    texture { M_Steel }
  }
  // the reel arms and reels: the front one full, the back one almost empty
  union {
    cylinder { <.1, .86, -.06>, Front_Reel, .008 }
    cylinder { <.1, .86, .12>, Back_Reel, .008 }
    texture { Enamel }
  }
  object { Reel(.13, .115) translate Front_Reel }
  object { Reel(.11, .035) translate Back_Reel }
  // the drive side: two sprockets, the gate, a framing knob, the switch and the maker's plate
  union {
    cylinder { <.14, .8, -.1>, <.16, .8, -.1>, .022 }
    cylinder { <.14, .71, .08>, <.16, .71, .08>, .022 }
    box { <.14, .7, -.13>, <.152, .78, -.07> }
    texture { M_Steel }
  }
  sphere_sweep { linear_spline 6,
    Front_Reel + <0, -.03, -.11>, .0035, <.152, .82, -.13>, .0035, <.154, .73, -.13>, .0035,
    <.154, .69, .05>, .0035, <.152, .72, .1>, .0035, Back_Reel + <0, -.034, -.005>, .0035
    texture { Film } }
  cylinder { <.14, .68, -.11>, <.165, .68, -.11>, .018 texture { pigment { srgb .08 } finish { specular .3 } } }
  box { <.14, .835, .02>, <.152, .85, .05> texture { pigment { srgb .06 } } }
  box { <.14, .76, .02>, <.143, .79, .14> texture { M_Brass } }
  // the lens: a barrel with a knurled focus ring, its glass dull with dust
  union {
    cylinder { <0, .745, -.15>, <0, .745, -.29>, .036 texture { pigment { srgb .07 } finish { specular .3 roughness .02 } } }
    #for (Z, -.19, -.25, -.008) torus { .037, .0022 rotate 90 * x translate <0, .745, Z> texture { pigment { srgb .16 } finish { specular .4 roughness .02 } } } #end
    cylinder { <0, .745, -.288>, <0, .745, -.291>, .031 texture { pigment { srgbt <.2, .21, .22, .2> } finish { diffuse .6 specular .15 roughness .08 reflection .04 } } }
  }
  // below: three film cans, the top one labelled, and a spare lamp's box
  union {
    cylinder { <0, .08, 0>, <0, .105, 0>, .1 translate <-.12, 0, .05> }
    cylinder { <0, .105, 0>, <0, .13, 0>, .1 translate <-.1, 0, .04> }
    cylinder { <0, .13, 0>, <0, .155, 0>, .1 translate <-.13, 0, .06> }
    texture { pigment { srgb <.42, .44, .42> } finish { specular .4 roughness .02 metallic } }
  }
  cylinder { <-.13, .155, .06>, <-.13, .157, .06>, .05 M_Paper(<.82, .76, .6>) }
  object { Carton(.12, .1, .09) rotate 10 * y translate <.16, .08, -.05> }
  // the lead from the back of the body, coiled on the tray, then off the side
  sphere_sweep { cubic_spline 7,
    <0, .76, .2>, .006, <0, .74, .17>, .006, <.06, .66, .23>, .006, <.2, .64, .24>, .006,
    <.31, .5, .24>, .006, <.33, .1, .2>, .006, <.35, .0, .1>, .006
    texture { pigment { srgb .06 } finish { specular .2 } } }
  rotate 145 * y translate Trolley
})
// the lead's last run across the floor to a socket on the right wall, its plug still in
Scenery(union {
  sphere_sweep { linear_spline 4, <1.02, .006, 2.47>, .006, <1.6, .006, 2.36>, .006, <Right - .03, .006, 2.3>, .006, <Right - .03, .28, 2.3>, .006
    texture { pigment { srgb .06 } finish { specular .2 } } }
  box { <Right - .025, .27, 2.24>, <Right, .35, 2.36> M_Enamel(<.8, .78, .7>) }
  box { <Right - .045, .29, 2.27>, <Right - .025, .33, 2.33> texture { pigment { srgb .1 } } }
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
