// The store room off ward B: a narrow room of steel shelving and cartons, lit by one bare bulb that
// swings when the door shuts. The grey power box on the back wall, its door locked by a tray of sliding
// blocks; the small tiled lock box on the workbench to the right; a book left on a crate.
#include "kit.inc"

#declare Width = 3.2;
#declare Depth = 3.6;
#declare Height = 2.6;
#declare Right = Width / 2;
#declare Left = -Width / 2;

#macro On_Right_Wall(Z) rotate 90 * y translate <Right, 0, Z> #end
#macro On_Left_Wall(Z) rotate -90 * y translate <Left, 0, Z> #end

// ---- the power box: a steel cabinet on the back wall. Its door's face carries a tray in which the
// sliding blocks run; the tray is drawn in content units, so that it lies where the blocks are drawn.
#declare Box_W = .64;  #declare Box_H = .78;  #declare Box_D = .2;
#declare Box_At = <-.55, 1.0, Depth>;             // bottom left of the box, on the wall
#declare Face_Z = Depth - Box_D - .012;           // the door's face when shut
#declare Face_Centre = <Box_At.x + Box_W / 2, Box_At.y + Box_H / 2, Face_Z>;
#declare Unit = .56 / 480;                        // metres per content unit across the puzzle's view
#macro U(X, Y) (Face_Centre + <(X - 240) * Unit, (160 - Y) * Unit, 0>) #end

Camera("main", <.35, 1.6, .25>, <-.05, 1.05, Depth>, 70)
Camera("powerBoxPuzzle", Face_Centre - .6 * z, Face_Centre, 2 * degrees(atan2(240 * Unit, .6)))
Camera("powerBox", Face_Centre + <.1, .05, -1.0>, Face_Centre + <.04, -.1, .1>, 56)

Outside(<.05, .05, .06>)

#declare Shell_Upper = M_Wall_Paint(<.56, .54, .46>)
#declare Shell_Lower = M_Wall_Paint(<.36, .34, .28>)
#declare Shell_Floor = M_Terrazzo(<.38, .36, .32>)
#declare Shell_Ceiling = M_Plaster(<.55, .53, .48>)
#declare Shell_Trim = M_Painted_Wood(<.2, .2, .18>)
#declare Shell_Dado = .9;
Scenery(Shell(Width, Depth, Height, box { 0, 0 }))

// ---- lights: the bare bulb, a little off the middle; a thin cold light under the door behind us
#declare Bulb_At = <.2, Height, 2.0>;
Scenery(object { Hanging_Bulb(.55, .5) rotate 6 * z translate Bulb_At })
Fill_Light(<0, 1.6, .4>, <.55, .6, .7>, .45)
Fill_Light(<-.3, 1.4, Depth - .9>, <.7, .62, .5>, .2)

#declare Steel_Grey = M_Enamel(<.48, .5, .48>)
#declare Tray_Paint = texture { pigment { srgb <.2, .22, .21> } finish { diffuse .6 specular .3 roughness .02 } }

// the door's face with the tray sunk into it: a frame round the blocks' field, and the slot on the
// right that the red block leaves by
#macro Power_Door()
  union {
    difference {
      box { <Box_At.x, Box_At.y, Face_Z>, <Box_At.x + Box_W, Box_At.y + Box_H, Face_Z + .012> }
      box { U(12, 302) - .01 * z, U(436, 18) + .008 * z }
      box { U(430, 188) - .01 * z, U(600, 132) + .008 * z }
      texture { Steel_Grey }
    }
    box { U(12, 302) + .0075 * z, U(600, 18) + .0085 * z texture { Tray_Paint } }
    // rivets round the tray, a warning label and the stencilled word over it
    #for (X, 20, 430, 41) sphere { U(X, 10), .0035 texture { M_Steel } } sphere { U(X, 310), .0035 texture { M_Steel } } #end
    box { U(300, 355) - .0005 * z, U(450, 318) - .0002 * z texture { pigment { image_map { png "danger.png" interpolate 2 } scale <150 * Unit, 37 * Unit, 1> translate U(300, 355) } finish { diffuse .8 } } }
    // the door's hinges on the left, and its handle
    #for (I, 0, 1) cylinder { <Box_At.x - .004, Box_At.y + .12 + I * .5, Face_Z + .006>, <Box_At.x - .004, Box_At.y + .2 + I * .5, Face_Z + .006>, .01 texture { M_Steel } } #end
    cylinder { <Box_At.x + Box_W - .05, Box_At.y + .2, Face_Z>, <Box_At.x + Box_W - .05, Box_At.y + .2, Face_Z - .03>, .015 texture { M_Steel } }
  }
#end
#declare Power_Body = union {
  Wall_Box_Body(Box_W, Box_H, Box_D, Steel_Grey)
  // conduit running up into the ceiling
  cylinder { <Box_W / 2 + .1, Box_H, -.06>, <Box_W / 2 + .1, Height - Box_At.y, -.06>, .025 }
  cylinder { <Box_W / 2 - .1, Box_H, -.05>, <Box_W / 2 - .1, Height - Box_At.y, -.05>, .018 }
  texture { Steel_Grey }
  translate Box_At
}
Scenery(object { Power_Body })
Part("powerBoxDoor", object { Power_Door() })
// what the opened box holds: breakers on a rail, the main switch, cables; the wrench and the goggles
// lie on its floor
#declare Inside_Back = Depth - .012;
Scenery(union {
  box { <Box_At.x + .05, Box_At.y + .5, Inside_Back - .03>, <Box_At.x + Box_W - .05, Box_At.y + .53, Inside_Back> texture { M_Steel } }
  #for (I, 0, 8)
    union {
      box { <0, 0, -.07>, <.045, .09, 0> pigment { srgb <.8, .78, .7> } finish { specular .3 roughness .02 } }
      box { <.015, .055, -.085>, <.03, .075, -.07> pigment { srgb (mod(I, 3) = 1 ? <.6, .1, .08> : <.1, .1, .1>) } }
      translate <Box_At.x + .07 + I * .055, Box_At.y + .47, Inside_Back - .02>
    }
  #end
  box { <Box_At.x + .1, Box_At.y + .2, Inside_Back - .06>, <Box_At.x + .26, Box_At.y + .4, Inside_Back> M_Enamel(<.6, .12, .08>) }
  cylinder { <Box_At.x + .18, Box_At.y + .3, Inside_Back - .06>, <Box_At.x + .18, Box_At.y + .34, Inside_Back - .16>, .012 M_Enamel(<.12, .12, .12>) }
  #for (I, 0, 4) cylinder { <Box_At.x + .34 + I * .05, Box_At.y + .45, Inside_Back - .02>, <Box_At.x + .36 + I * .05, Box_At.y + .08, Inside_Back - .04>, .008
    pigment { srgb (mod(I, 2) = 0 ? <.1, .1, .1> : <.5, .3, .1>) } finish { specular .3 } } #end
})
Part("wrench", union {
  box { <-.09, 0, -.012>, <.06, .012, .012> }
  difference {
    cylinder { <.075, 0, 0>, <.075, .014, 0>, .03 }
    box { <.07, -.01, -.012>, <.12, .02, .012> }
  }
  cylinder { <-.09, 0, 0>, <-.09, .012, 0>, .012 }
  // a red rubber grip over most of the handle
  object { Rounded(<-.1, -.003, -.016>, <.02, .015, .016>, .005) texture { pigment { srgb <.6, .12, .08> } finish { specular .3 roughness .03 } } }
  texture { M_Steel }
  scale 1.3 rotate -20 * y translate <Box_At.x + .2, Box_At.y + .016, Depth - .1>
})
Part("goggles", union {
  #for (S, -1, 1, 2)
    union {
      cylinder { 0, .05 * z, .032 texture { M_Black_Rubber } }
      cylinder { -.001 * z, .0005 * z, .026 pigment { srgb <.05, .25, .1> } finish { specular .9 roughness .003 reflection .2 } }
      translate <S * .04, 0, 0>
    }
  #end
  box { <-.012, -.008, .01>, <.012, .008, .03> texture { M_Black_Rubber } }
  torus { .07, .006 scale <1, 1, .5> translate .06 * z texture { M_Black_Rubber } }
  rotate <-30, 15, 0> translate <Box_At.x + .12, Box_At.y + .06, Depth - .13>
})
// the door, swung open against the wall for the opened box's view
Part("powerBoxDoorOpen", object { Power_Door() translate -<Box_At.x, 0, Face_Z + .012> rotate 100 * y translate <Box_At.x, 0, Face_Z + .012> })
Marker("powerBox", <Box_At.x, Box_At.y, Face_Z>, <Box_At.x + Box_W, Box_At.y + Box_H, Depth>)

// ---- the workbench on the right, the lock box on it
#declare Bench_Centre = <1.02, 0, 1.85>;
Scenery(object { Desk(1.3, .6, .78) rotate 90 * y translate Bench_Centre + <.22, 0, 0> })
// The lock box: a steel box whose lid holds nine picture tiles in a sunken grid, seen from straight
// above in its own view.
#declare Lid_Y = .78 + .1;
#declare Lock_At = <Bench_Centre.x, Lid_Y, Bench_Centre.z + .5>;
Camera("lockBoxPuzzle", <Lock_At.x, 1.5, Lock_At.z>, <Lock_At.x, .8, Lock_At.z + .0001>, 36)
Part("lockBox", union {
  difference {
    box { <-.15, -.1, -.12>, <.15, 0, .12> }
    box { <-.11, -.01, -.11>, <.11, .01, .11> }
    M_Enamel(<.32, .35, .3>)
  }
  // the picture, under the bars; each tile carries its piece of it
  box { <-.11, -.006, -.11>, <.11, -.005, .11>
    texture { pigment { image_map { png "lockTiles.png" interpolate 2 } rotate 90 * x scale <.22, 1, .22> translate <-.11, 0, -.11> }
              finish { diffuse .75 specular .3 roughness .01 } } }
  // the grid's bars between the tiles
  #for (I, -1, 2) box { <-.11 + (I + 1) * .0733 - .002, -.006, -.11>, <-.11 + (I + 1) * .0733 + .002, .0, .11> texture { M_Steel } } #end
  #for (I, -1, 2) box { <-.11, -.006, -.11 + (I + 1) * .0733 - .002>, <.11, .0, -.11 + (I + 1) * .0733 + .002> texture { M_Steel } } #end
  translate Lock_At
})
// the nine cells of the grid, numbered in rows from the far left as the lock box's view shows them
#for (R, 0, 2) #for (C, 0, 2)
  Marker(concat("tile", str(R * 3 + C + 1, 0, 0)), Lock_At + <-.11 + C * .0733 + .002, -.006, .11 - (R + 1) * .0733 + .002>,
                                                   Lock_At + <-.11 + (C + 1) * .0733 - .002, 0, .11 - R * .0733 - .002>)
#end #end
// the box opened, in place of the shut one: the torch inside on a bed of felt
Part("lockBoxOpen", union {
  box { <-.13, -.09, -.1>, <.13, -.084, .1> M_Fabric(<.34, .27, .44>) }
  // the bulb reaches in once the lid is up
  light_source { <.05, .35, -.1> srgb <.85, .78, .68> * .8 fade_distance .35 fade_power 2 }
  difference {
    box { <-.15, -.1, -.12>, <.15, 0, .12> }
    box { <-.13, -.09, -.1>, <.13, .01, .1> }
    M_Enamel(<.32, .35, .3>)
  }
  translate Lock_At
})
Part("uvTorch", union {
  cylinder { <-.08, 0, 0>, <.04, 0, 0>, .014 }
  cone { <.04, 0, 0>, .014, <.07, 0, 0>, .021 }
  cylinder { <.07, 0, 0>, <.074, 0, 0>, .021 }
  cylinder { <.0735, 0, 0>, <.075, 0, 0>, .017 pigment { srgb <.35, .15, .7> } finish { emission .6 specular .9 roughness .003 } }
  box { <-.03, .012, -.006>, <-.01, .017, .006> pigment { srgb <.1, .1, .1> } }
  #for (X, -.075, -.04, .008) torus { .0142, .0012 rotate 90 * z translate X * x } #end
  texture { pigment { srgb <.08, .08, .09> } finish { specular .5 roughness .02 } }
  rotate 18 * y translate Lock_At + <0, -.075, 0>
})
Scenery(union {
  // a vice and tins on the bench, a rag
  object { Bottle(.2, <.35, .3, .15>) translate Bench_Centre + <-.1, .78, -.45> }
  #for (I, 0, 2) cylinder { 0, .12 * y, .06 translate Bench_Centre + <.05 + I * .03, .78, -.05 - I * .14> M_Enamel(<.5 - I * .1, .4, .2 + I * .1>) } #end
  superellipsoid { <.6, .4> scale <.09, .012, .07> rotate 20 * y translate Bench_Centre + <-.2, .79, .05> M_Fabric(<.45, .32, .2>) }
  object { Chair() rotate -100 * y translate <.4, 0, 1.3> }
})

// ---- the shelving along the left wall, full of cartons and tins; a second rack at the back right
Scenery(union {
  object { Shelving(2.0, .45, 2.0, 4) rotate -90 * y translate <Left + .02, 0, 1.5> }
  #for (I, 0, 3)
    #local S = seed(I * 7 + 3);
    #for (J, 0, 2)
      #local H = .2 + .12 * rand(S);
      object { Carton(.34 + .1 * rand(S), .36, H) rotate (rand(S) - .5) * 20 * y
        translate <Left + .25, .12 + I * .617 + .001, 1.8 + J * .55> }
    #end
  #end
  object { Shelving(1.0, .4, 1.6, 3) translate <1.0, 0, Depth - .02> }
  object { Carton(.4, .35, .28) translate <1.0, .12, Depth - .22> }
  #for (I, 0, 3) cylinder { 0, .16 * y, .07 translate <.72 + I * .18, .845, Depth - .2> M_Enamel(<.55, .5 - I * .08, .35>) } #end
  object { Carton(.45, .36, .3) rotate 10 * y translate <.95, 1.57, Depth - .22> }
})
// a mop in its bucket in the corner, and a ladder folded against the wall
Scenery(union {
  difference { cone { 0, .15, .3 * y, .17 } cone { .02 * y, .14, .31 * y, .16 } M_Enamel(<.5, .52, .48>) translate <.35, 0, Depth - .45> }
  cylinder { <.35, .1, Depth - .45>, <.5, 1.5, Depth - .15>, .012 M_Wood(<.5, .4, .25>) }
  #for (S, -1, 1, 2) cylinder { <S * .2, 0, 0>, <S * .17, 2.0, .2>, .02 translate <-1.22, 0, Depth - .3> M_Enamel(<.55, .55, .5>) } #end
  #for (Y, .3, 1.9, .28) cylinder { <-.2, Y, Y * .1>, <.2, Y, Y * .1> , .012 translate <-1.22, 0, Depth - .3> M_Enamel(<.55, .55, .5>) } #end
})
// the book, face up on a crate by the bench
Scenery(object { Carton(.45, .4, .42) rotate 5 * y translate <.45, 0, 2.55> })
Part("book", object { Book(.17, .24, .035, <.45, .14, .1>) rotate -20 * y translate <.45, .423, 2.55> })
Scenery(object { Papers(3, .3, 131) translate <-.2, .001, 1.5> })

Marker("shelves", <Left, 0, .5>, <Left + .5, 2.0, 2.5>)
Marker("bulb", Bulb_At + <-.1, -.7, -.1>, Bulb_At + <.1, 0, .1>)

Kit_Finish()
