// The hieroglyphic room off the waiting room: somebody dressed a day room as a tomb. Sand-washed walls
// under a painted frieze of signs, reed matting, a bench and a case of clay pots, a dead palm in its tub.
// On the back wall sixteen carved stones stand out of a frame, four by four; before them a round
// plinth of dark stone where, once the stones are pressed right, a hologram stands in the air. A painted
// coffin lid leans by the bench, and papers lie where they were dropped.
#include "kit.inc"
#include "halls.inc"

#declare Width = 4.2;
#declare Depth = 4.6;
#declare Height = 2.9;
#declare Right = Width / 2;
#declare Left = -Width / 2;

// The stones: 22 cm, one every 25, the grid's top left corner at Grid_X, Grid_Top on the back wall.
#declare Grid_X = -.485;
#declare Grid_Top = 1.97;
#declare Stone = .22;
#declare Pitch = .25;
#declare Stand_Out = .035;

#declare Plinth_At = <.0, 0, Depth - 1.35>;
#declare Plinth_H = .62;

Camera("main", <.15, 1.6, .3>, <0, 1.22, Depth>, 72)
Camera("puzzle", <0, Grid_Top - .485, Depth - 1.55>, <0, Grid_Top - .485, Depth>, 60)

Outside(<0, 0, 0>)

#declare Sand = <.62, .56, .46>;
#declare Shell_Upper = M_Wash(Sand)
#declare Shell_Lower = M_Wash(Sand * .72)
#declare Shell_Floor = M_Terrazzo(<.42, .34, .25>)
#declare Shell_Ceiling = M_Plaster(<.6, .52, .42>)
#declare Shell_Trim = M_Painted_Wood(<.3, .2, .1>)
#declare Shell_Dado = .8;
Scenery(Shell(Width, Depth, Height, union { box { <-.1, 0, -.1>, <0, 0, 0> } }))

// ---- light: one amber globe, a warm lamp low in the case, and a cold spill over the stones
Scenery(object { Globe_Lamp(.5, .8) translate <.2, Height, 2.0> })
Fill_Light(<.1, 2.3, .8>, <.62, .52, .4>, .9)
Fill_Light(<0, 2.4, Depth - 1.2>, <.55, .6, .66>, .55)
Fill_Light(<-1.6, .9, 3.3>, <.8, .55, .3>, .25)

// ---- the painted frieze under the ceiling, on all three walls, and a band of colour under it
#declare Frieze = texture { pigment { image_map { png "hieroglyphFrieze.png" interpolate 2 } scale <1.4, .28, 1> } finish { diffuse .8 } }
Scenery(union {
  box { <Left + .01, Height - .42, Depth - .001>, <Right - .01, Height - .14, Depth - .0005> texture { Frieze } }
  box { <0, Height - .42, -.001>, <Depth, Height - .14, -.0005> texture { Frieze } rotate -90 * y translate <Left + .001, 0, 0> }
  box { <0, Height - .42, -.001>, <Depth, Height - .14, -.0005> texture { Frieze } rotate 90 * y translate <Right - .001, 0, Depth> }
  box { <Left + .01, Height - .48, Depth - .002>, <Right - .01, Height - .44, Depth - .0005> M_Wash(<.16, .3, .3>) }
})

// ---- the stone frame on the back wall and its sixteen stones
#declare Stone_Face = texture { pigment { granite turbulence .3 scale .15
    colour_map { [0 srgb <.74, .62, .44>] [.6 srgb <.68, .56, .38>] [1 srgb <.58, .47, .32>] } }
  normal { granite .15 scale .03 } finish { diffuse .8 } }
#declare Glyphs = texture { pigment { image_map { png "hieroglyphGlyphs.png" interpolate 2 } scale 4 * Pitch - (Pitch - Stone) translate <Grid_X, Grid_Top - (4 * Pitch - (Pitch - Stone)), 0> }
  finish { diffuse .8 } }
Scenery(union {
  difference {
    box { <Grid_X - .16, Grid_Top - 1.13, Depth - .05>, <-Grid_X + .16, Grid_Top + .16, Depth> }
    box { <Grid_X - .02, Grid_Top - .99, Depth - .06>, <-Grid_X + .02, Grid_Top + .02, Depth - .02> }
  }
  box { <Grid_X - .02, Grid_Top - .99, Depth - .03>, <-Grid_X + .02, Grid_Top + .02, Depth - .02> pigment { srgb <.18, .12, .07> } }
  texture { pigment { srgb <.4, .3, .2> } normal { granite .2 scale .05 } finish { diffuse .75 } }
})
#for (R, 0, 3) #for (C, 0, 3)
  Scenery(box { <Grid_X + C * Pitch, Grid_Top - R * Pitch - Stone, Depth - .02 - Stand_Out>, <Grid_X + C * Pitch + Stone, Grid_Top - R * Pitch, Depth - .02>
    texture { Stone_Face } texture { Glyphs } })
  Marker(concat("stone", str(R * 4 + C + 1, 0, 0)),
         <Grid_X + C * Pitch, Grid_Top - R * Pitch - Stone, Depth - .02 - Stand_Out>, <Grid_X + C * Pitch + Stone, Grid_Top - R * Pitch, Depth - .02>)
#end #end
// the beetle over the frame: the lock's sign, as the book prints it
Scenery(object { Card("hieroglyphBeetle.png", .26, .26, 0) translate <-.13, Grid_Top + .2, Depth - .001> })

// ---- the plinth, round and dark; the hologram stands over it
Scenery(union {
  cylinder { Plinth_At, Plinth_At + Plinth_H * y, .26 }
  cylinder { Plinth_At + (Plinth_H - .04) * y, Plinth_At + Plinth_H * y, .3 }
  cylinder { Plinth_At, Plinth_At + .06 * y, .32 }
  texture { pigment { granite scale .2 colour_map { [0 srgb <.12, .11, .1>] [1 srgb <.24, .22, .2>] } } finish { specular .3 roughness .01 reflection .04 } }
})
// the glass lens in its top, dark until it wakes
Scenery(cylinder { Plinth_At + Plinth_H * y, Plinth_At + (Plinth_H + .008) * y, .12 pigment { srgb <.1, .2, .24> } finish { specular .8 roughness .005 } })
Marker("hologram", Plinth_At + <-.32, Plinth_H, -.05>, Plinth_At + <.32, Plinth_H + .95, .05>)
Marker("plinth", Plinth_At + <-.32, 0, -.32>, Plinth_At + <.32, Plinth_H, .32>)

// ---- reed matting on the floor, a bench on the right, the case of pots and the dead palm on the left
Scenery(box { <-1.0, 0, 1.3>, <1.0, .006, 2.7> texture { pigment { gradient x colour_map { [0 srgb <.55, .44, .26>] [.5 srgb <.46, .36, .2>] [1 srgb <.55, .44, .26>] } scale .03 } normal { gradient x .4 scale .03 } finish { diffuse .8 } } })
Scenery(union {
  box { <0, .42, 0>, <1.4, .46, .38> }
  #for (X, .1, 1.3, 1.2) box { <X - .04, 0, .04>, <X + .04, .42, .34> } #end
  M_Wood(<.34, .22, .12>)
  rotate -90 * y translate <Right - .45, 0, 1.6>
})
Part("case", union {
  difference {
    box { <0, 0, 0>, <.5, 1.5, 1.2> }
    box { <.04, .12, .04>, <.52, 1.46, 1.16> }
    M_Wood(<.3, .18, .1>)
  }
  box { <.49, .12, .04>, <.5, 1.46, 1.16> texture { M_Glass } }
  #for (Y, .5, 1.2, .45) box { <.04, Y, .04>, <.46, Y + .02, 1.16> M_Wood(<.3, .18, .1>) } #end
  // clay pots on the shelves
  #for (I, 0, 5)
    #local P = <.24, (I < 3 ? .52 : .97), .2 + mod(I, 3) * .38>;
    sphere { 0, .1 scale <1, 1.3, 1> translate P + .13 * y pigment { srgb <.56, .3, .16> * (.8 + .1 * mod(I, 2)) } finish { diffuse .8 specular .1 } }
    cylinder { P + .25 * y, P + .3 * y, .05 pigment { srgb <.5, .28, .15> } }
  #end
  translate <Left, 0, 2.6>
})
Part("palm", union {
  cylinder { 0, .45 * y, .22 M_Enamel(<.5, .35, .2>) }
  cylinder { .4 * y, .44 * y, .2 pigment { srgb <.2, .14, .08> } }
  // the trunk, ringed where old fronds fell, and the dead fronds drooping from its crown
  #for (H, .44, 1.4, .06) cylinder { H * y, (H + .05) * y, .04 - .01 * (H - .44) M_Wood(<.32, .22, .12>) } #end
  #for (A, 0, 330, 45)
    #local Droop = 30 + 25 * mod(A / 45, 2);
    union {
      #for (T, 0, 1, .1)
        sphere { 0, 1 scale <.06 * (1 - T * .7), .006, .03> translate <.62 * T, -.35 * T * T, 0> }
      #end
      rotate Droop * .2 * z rotate A * y translate 1.42 * y
      pigment { srgb <.44, .36, .2> * (.85 + .15 * mod(A / 45, 3) / 2) } normal { gradient x .5 scale .02 }
    }
  #end
  translate <Left + .45, 0, Depth - .5>
})

// ---- a painted coffin lid leaning on the right wall, and papers dropped on the floor
Part("lid", union {
  superellipsoid { <.6, .3> scale <.26, .9, .06> translate .9 * y }
  texture { pigment { gradient y colour_map { [0 srgb <.16, .3, .3>] [.55 srgb <.16, .3, .3>] [.56 srgb <.7, .55, .22>] [.6 srgb <.7, .55, .22>] [.61 srgb <.3, .2, .12>] [1 srgb <.3, .2, .12>] } scale 1.8 }
    normal { granite .1 scale .05 } finish { diffuse .75 specular .15 } }
  rotate <-8, 0, 0> rotate -90 * y translate <Right - .09, 0, 3.6>
})
Scenery(object { Papers(5, .35, 17) translate <.6, .007, 2.2> })
Scenery(object { Papers(2, .2, 29) translate <-.7, .007, 3.5> })

Kit_Finish()
