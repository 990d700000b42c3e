// The lift: a cage of brass and worn mahogany, seen from inside facing its doors, with the button panel
// on the right. Open, its doors show the top floor's warm corridor. The panel close-up is a camera of
// the same model; its lit buttons are layers of their own.
#include "kit.inc"
#include "halls.inc"

// Soft lights with four samples each: these models hold many lamps.
#declare Kit_Area_Samples = 2;

#declare Width = 1.8;
#declare Depth = 1.8;
#declare Height = 2.5;
#declare Door_W = 1.1;  #declare Door_H = 2.1;
#declare Panel = <Width / 2, 1.25, Depth - .45>;

// Old mahogany gone dark, and a worn green runner: the cabin is grand but cold, lit by one weak globe
// and by the grey light that falls down the shaft through the roof's grille.
#declare Shell_Upper = M_Panelling(<.13, .075, .06>, .3)
#declare Shell_Lower = M_Panelling(<.15, .08, .065>, .3)
#declare Shell_Floor = M_Carpet(<.08, .14, .12>, <.3, .3, .24>)
#declare Shell_Trim = texture { M_Brass }
#declare Shell_Dado = 1.0;

Camera_Tall("main", <-.15, 1.55, .12>, <.05, 1.3, Depth>, 78)
Camera_Tall("controls", Panel + <-.75, .03, -.02>, Panel + <0, .03, 0>, 54)

Scenery(Shell(Width, Depth, Height, object { Door_Opening(Door_W, Door_H) translate <-Door_W / 2, 0, Depth> }))
Scenery(object { Opal_Globe(.1, .3) translate <0, Height, Depth / 2> })
Fill_Light(<0, 1.8, .4>, C_Moon_Blue, .45)
// the cold light of the shaft, through the grille in the roof
light_source { <.3, Height - .05, .5> srgb C_Moon_Blue * .6 spotlight point_at <0, 0, Depth - .3> radius 40 falloff 70 fade_distance 2 fade_power 2 }
// a brass handrail round three sides, a mirror strip on the left wall
Scenery(union {
  cylinder { <-Width / 2 + .06, .95, .2>, <-Width / 2 + .06, .95, Depth - .2>, .018 }
  cylinder { <Width / 2 - .06, .95, .2>, <Width / 2 - .06, .95, Depth - .65>, .018 }
  texture { M_Brass }
})
Scenery(box { <-Width / 2 + .005, 1.1, .4>, <-Width / 2 + .01, 2.1, Depth - .3> pigment { srgb .25 } finish { reflection { .6 } specular .5 roughness .001 } })

// The doorway: a steel surround and lining, the track of its leaves above and a steel sill the gate
// runs on. Both states draw it, the same in each, so that the open doors, laid over the shut ones, cover
// all of them: the leaves and the gate stand before the opening and, seen from below, reach over its top.
#macro Lift_Doorway()
  union {
    difference {
      box { <-Door_W / 2 - .09, 0, Depth - .05>, <Door_W / 2 + .09, Door_H + .12, Depth + .02> }
      box { <-Door_W / 2, -.1, Depth - .1>, <Door_W / 2, Door_H, Depth + .1> }
      M_Enamel(<.34, .36, .35>)
    }
    // the opening's steel lining, through the wall's thickness
    union {
      box { <-Door_W / 2 - .01, Door_H - .008, Depth - .05>, <Door_W / 2 + .01, Door_H + .01, Depth + .16> }
      #for (S, -1, 1, 2) box { <S * (Door_W / 2 - .008), 0, Depth - .05>, <S * (Door_W / 2 + .01), Door_H, Depth + .16> } #end
      M_Enamel(<.3, .32, .31>)
    }
    box { <-Door_W / 2 - .1, Door_H + .12, Depth - .09>, <Door_W / 2 + .1, Door_H + .2, Depth - .03> texture { M_Steel } }
    box { <-Door_W / 2 - .04, 0, Depth - .2>, <Door_W / 2 + .04, .006, Depth + .15> texture { M_Steel } }
  }
#end
// A folding gate: brass bars standing upright, Bars of them Spacing apart from X0 along Step (1 or -1),
// joined by a lattice of flat straps that cross between each pair in diamonds. Folded, the same straps
// close up nearly upright between bars drawn close together.
#declare Gate_Z = Depth - .14;
#declare Gate_Tiers = 6;
#macro Folding_Gate(X0, Step, Bars, Spacing)
  union {
    #for (I, 0, Bars - 1)
      #local X = X0 + Step * I * Spacing;
      box { <X - .008, .02, Gate_Z - .008>, <X + .008, Door_H - .03, Gate_Z + .008> }
      #if (I < Bars - 1)
        #for (T, 0, Gate_Tiers - 1)
          #local Y0 = .1 + T * (Door_H - .2) / Gate_Tiers;
          #local Y1 = Y0 + (Door_H - .2) / Gate_Tiers;
          cylinder { <X, Y0, Gate_Z - .012>, <X + Step * Spacing, Y1, Gate_Z - .012>, .0045 }
          cylinder { <X + Step * Spacing, Y0, Gate_Z + .012>, <X, Y1, Gate_Z + .012>, .0045 }
        #end
      #end
    #end
    // the rails the bars hang from and stand in
    box { <min(X0, X0 + Step * (Bars - 1) * Spacing) - .01, Door_H - .06, Gate_Z - .015>,
          <max(X0, X0 + Step * (Bars - 1) * Spacing) + .01, Door_H - .03, Gate_Z + .015> }
    box { <min(X0, X0 + Step * (Bars - 1) * Spacing) - .01, .006, Gate_Z - .015>,
          <max(X0, X0 + Step * (Bars - 1) * Spacing) + .01, .03, Gate_Z + .015> }
    texture { M_Brass }
  }
#end
// a leaf of steel alone, without the frame each of the kit's sliding doors carries
#macro Lift_Leaf()
  intersection { object { Steel_Door(Door_W / 2, Door_H, 0) } box { <.001, 0, -.2>, <Door_W / 2 - .001, Door_H - .001, -.054> } }
#end

// the doors shut: the two steel leaves meeting in the middle, the gate drawn across before them
Part("door", union {
  object { Lift_Doorway() }
  object { Lift_Leaf() translate <-Door_W / 2, .006, Depth> }
  object { Lift_Leaf() scale <-1, 1, 1> translate <Door_W / 2, .006, Depth> }
  object { Folding_Gate(-Door_W / 2 + .02, 1, 6, (Door_W / 2 - .03) / 5) }
  object { Folding_Gate(Door_W / 2 - .02, -1, 6, (Door_W / 2 - .03) / 5) }
})
// open: the leaves run back into the walls, the gate folded to the sides, and the top floor beyond, its
// runner and a lamp
Part("liftOpen", union {
  object { Lift_Doorway() }
  object { Folding_Gate(-Door_W / 2 + .02, 1, 6, .024) }
  object { Folding_Gate(Door_W / 2 - .02, -1, 6, .024) }
  box { <-Door_W / 2, 0, Depth + .15>, <Door_W / 2, .01, Depth + 2.5> M_Boards(<.36, .24, .14>, .11) }
  box { <-.3, .011, Depth + .15>, <.3, .015, Depth + 2.5> M_Carpet(<.42, .08, .07>, <.6, .45, .2>) }
  box { <-1.5, 0, Depth + 2.5>, <1.5, Height, Depth + 2.6> M_Wallpaper(.5) }
  box { <-Door_W / 2 - .1, Height, Depth + .15>, <Door_W / 2 + .1, Height + .01, Depth + 2.5> M_Plaster(<.6, .55, .46>) }
  box { <-Door_W / 2 - .1, 0, Depth + .15>, <-Door_W / 2, Height, Depth + 2.5> M_Panelling(<.28, .17, .1>, .5) }
  box { <Door_W / 2, 0, Depth + .15>, <Door_W / 2 + .1, Height, Depth + 2.5> M_Panelling(<.28, .17, .1>, .5) }
  object { Framed_Print("portraitSmall.png", .4, .5) translate <-.2, 1.3, Depth + 2.49> }
  light_source { <0, 2.1, Depth + 1.4> srgb C_Lamp_Amber * 1.6 fade_distance 1.2 fade_power 2 }
})

// the panel: a dark plate in a brass frame, a floor dial under glass in a brass bezel, two bakelite
// buttons in brass rings beside their engraved marks, and a key switch for the staff; the lift's
// notice framed on the wall beside it
Part("panel", union {
  box { <-.01, -.3, -.12>, <0, .3, .12> M_Enamel(<.2, .17, .14>) }
  union {
    box { <-.014, .28, -.12>, <-.008, .3, .12> }
    box { <-.014, -.3, -.12>, <-.008, -.28, .12> }
    box { <-.014, -.3, -.12>, <-.008, .3, -.1> }
    box { <-.014, -.3, .1>, <-.008, .3, .12> }
    #for (Y, -1, 1, 2) #for (Z, -1, 1, 2) sphere { <-.014, Y * .29, Z * .11>, .005 } #end #end
    texture { M_Brass }
  }
  intersection { object { Card("floorDial.png", .14, .14, 1) rotate 90 * y translate <-.0125, .11, .07> } cylinder { <-.02, .18, 0>, <0, .18, 0>, .0695 } }
  torus { .071, .007 rotate 90 * z translate <-.013, .18, 0> texture { M_Brass } }
  cylinder { <-.016, .18, 0>, <-.017, .18, 0>, .07 texture { M_Glass } }
  #for (Y, -1, 1, 2)
    cylinder { <-.012, Y * .07 - .05, 0>, <-.03, Y * .07 - .05, 0>, .035 pigment { srgb <.2, .08, .06> } finish { specular .6 roughness .01 } }
    torus { .038, .0035 rotate 90 * z translate <-.013, Y * .07 - .05, 0> texture { M_Brass } }
  #end
  object { Card("panelMarks.png", .06, .24, 0) rotate 90 * y translate <-.013, -.17, -.05> }
  // the key switch, its slot turned to "off"
  cylinder { <-.01, -.235, 0>, <-.022, -.235, 0>, .018 texture { M_Brass } }
  box { <-.0225, -.247, -.0025>, <-.021, -.223, .0025> pigment { srgb .05 } }
  translate Panel
})
Scenery(union {
  object { Card("liftNotice.png", .12, .16, 0) rotate 90 * y translate <-.004, 0, .06> }
  difference { box { <-.012, -.012, -.072>, <0, .172, .072> } box { <-.02, 0, -.06>, <.01, .16, .06> } }
  box { <-.004, 0, -.06>, <-.003, .16, .06> texture { M_Glass } }
  texture { M_Brass }
  translate <Width / 2, 1.22, Panel.z - .3>
})
#macro Lit_Button(Y)
  union {
    cylinder { <-.031, Y - .05, 0>, <-.033, Y - .05, 0>, .034 pigment { srgb <1, .7, .35> } finish { emission 1.2 } }
    translate Panel
  }
#end
Part("upLit", Lit_Button(.07))
Part("downLit", Lit_Button(-.07))
Marker("up", Panel + <-.03, .02 - .035, -.035>, Panel + <0, .02 + .035, .035>)
Marker("down", Panel + <-.03, -.12 - .035, -.035>, Panel + <0, -.12 + .035, .035>)
Marker("doorway", <-Door_W / 2, 0, Depth>, <Door_W / 2, Door_H, Depth>)
Marker("mirrorStrip", <-Width / 2, 1.1, .4>, <-Width / 2 + .01, 2.1, Depth - .3>)

Outside(<0, 0, 0>)
Kit_Finish()
