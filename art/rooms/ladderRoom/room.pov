// Under the clinic: the ladder room below patient room 3, and the corridors I, J, J2 and K that climb
// from it to the lift. Each is its own closed shell, side by side in one model with a camera each, so
// no light leaks from one to the next. Going on, the places grow drier and lighter:
//   ladder room  a brick shaft, one bulb on a flex, an iron ladder up to a hatch with light above it
//   I            a concrete service tunnel of pipes and cables, standing water, one amber bulkhead,
//                an arrow chalked on the wall, and its far door open on the first of J's green tiles
//   J            green glazed tiles, a fluorescent tube that flickers, a trolley of old files
//   J2           a bend of worn linoleum, two tubes lit cold, a wheelchair left facing the wall
//   K            terrazzo and cream paint under bright tubes; the lift's steel doors at the end
#include "kit.inc"
#include "halls.inc"

// Soft lights with four samples each: these models hold many lamps.
#declare Kit_Area_Samples = 2;

#declare Height = 2.8;

// A corridor's camera: from just inside its near end, looking down its length.
#macro Corridor_Camera(Name, Off, Depth)
  Camera_Tall(Name, <Off + .05, 1.6, .35>, <Off - .05, 1.25, Depth>, 68)
#end

// ---- the ladder room ---------------------------------------------------------------------------
#declare L_X = 0;  #declare L_W = 3.2;  #declare L_D = 4.2;  #declare L_H = 4.2;
#declare Shell_Upper = M_Brick_Tiles(<.3, .24, .2>, .23)
#declare Shell_Lower = M_Brick_Tiles(<.3, .2, .15>, .23)
#declare Shell_Floor = M_Concrete(<.34, .33, .3>)
#declare Shell_Trim = M_Enamel(<.22, .2, .18>)
#declare Shell_Dado = .9;
#declare Hatch = <L_X + .25, L_H, L_D - .45>;
Camera_Tall("main", <L_X - .3, 1.45, .3>, <L_X + .15, 2.3, L_D>, 72)
Scenery(Shell(L_W, L_D, L_H, union {
  box { Hatch - <.42, .2, .42>, Hatch + <.42, .3, .42> }
  object { Door_Opening(.9, 2) rotate 180 * y translate <L_X + .45, 0, 0> }
}))
// the hatch shows a paler place above: a lit ceiling, out of reach of the bulb
Scenery(box { Hatch + <-.6, .3, -.6>, Hatch + <.6, .32, .6> pigment { srgb <.85, .82, .72> } finish { emission .55 } })
light_source { Hatch + <0, .25, 0> srgb <.8, .85, .82> * .9 area_light .6 * x, .6 * z, Kit_Area_Samples, Kit_Area_Samples adaptive 0
  fade_distance 1.4 fade_power 2 }
Part("ladder", union {
  #for (S, -1, 1, 2) cylinder { <L_X + .25 + S * .22, 0, L_D - .12>, <L_X + .25 + S * .22, L_H + .6, L_D - .12>, .022 } #end
  #for (Y, .25, L_H + .4, .3) cylinder { <L_X + .03, Y, L_D - .12>, <L_X + .47, Y, L_D - .12>, .014 } #end
  #for (Y, .6, L_H, 1.2) #for (S, -1, 1, 2) box { <L_X + .25 + S * .22 - .02, Y, L_D - .12>, <L_X + .25 + S * .22 + .02, Y + .04, L_D> } #end #end
  M_Enamel(C_Rust * 1.2)
})
Scenery(object { Hanging_Bulb(1.6, .55) translate <L_X - .5, L_H, 1.8> })
Fill_Light(<L_X, 2, .8>, <.45, .45, .45>, .7)
Scenery(union {
  // a pump long dead, a coil of hose, crates, and the drain everything runs to
  object { Carton(.55, .45, .4) rotate 12 * y translate <L_X - 1.1, 0, 3.3> }
  object { Carton(.45, .4, .35) rotate -20 * y translate <L_X - 1.05, .4, 3.35> }
  object { Bucket() translate <L_X + .95, 0, 3.5> }
  torus { .25, .03 scale <1, .6, 1> translate <L_X + 1.05, .03, 2.6> M_Enamel(<.12, .2, .14>) }
  cylinder { <L_X + .1, .002, 2.2>, <L_X + .1, .006, 2.2>, .15 texture { M_Steel } }
  object { Puddle(.5, 3) translate <L_X + .2, 0, 2.3> }
  #for (I, 0, 2) cylinder { <L_X - L_W / 2 + .1, 3.3 + I * .14, 0>, <L_X - L_W / 2 + .1, 3.3 + I * .14, L_D>, .045 M_Enamel(<.4, .36, .3>) } #end
})
// what was left when the room was cleared: crates stacked by the ladder, steel shelves of empty jars
// and tins on the left wall, the fuse box and its conduits, and a drainpipe
Scenery(union {
  object { Carton(.5, .45, .42) rotate -8 * y translate <L_X - .55, 0, L_D - .4> }
  object { Carton(.46, .42, .38) rotate 14 * y translate <L_X - .58, .42, L_D - .42> }
  object { Carton(.4, .36, .32) rotate -25 * y translate <L_X - .5, .8, L_D - .4> }
  object { Shelving(1.5, .4, 1.9, 4) rotate -90 * y translate <L_X - L_W / 2, 0, 2.3> }
  #for (I, 0, 5) object { Bottle(.18 + .04 * mod(I, 3), <.3, .42, .3>) translate <L_X - L_W / 2 + .2, .72 + .59 * mod(I, 2), 1.8 + I * .18> } #end
  #for (I, 0, 3) cylinder { <0, 0, 0>, <0, .14, 0>, .06 translate <L_X - L_W / 2 + .22, 1.35 + .59 * mod(I, 2), 2.4 + I * .2> texture { M_Steel } } #end
  object { Carton(.36, .3, .25) rotate 90 * y translate <L_X - L_W / 2 + .2, .12, 2.6> }
  object { Wall_Box(.5, .65, .16) translate <L_X + 1.05, 1.3, L_D> }
  #for (I, 0, 2) cylinder { <L_X + .9 + I * .12, 1.95, L_D - .03>, <L_X + .9 + I * .12, L_H, L_D - .03>, .018 texture { M_Steel } } #end
  cylinder { <L_X + 1.45, 0, L_D - .08>, <L_X + 1.45, L_H, L_D - .08>, .055 M_Enamel(C_Rust) }
  box { <L_X + 1.4, .0, L_D - .3>, <L_X + 1.5, .06, L_D - .08> M_Enamel(C_Rust) }
})
Marker("crates", <L_X - .85, 0, L_D - .65>, <L_X - .25, 1.12, L_D - .2>)
Marker("shelves", <L_X - L_W / 2, 0, 1.55>, <L_X - L_W / 2 + .4, 1.9, 3.05>)
Marker("fuseBox", <L_X + .8, 1.3, L_D - .16>, <L_X + 1.3, 1.95, L_D>)
Marker("hatch", Hatch - <.42, .2, .42>, Hatch + <.42, .3, .42>)

// A corridor's far door, standing open in a steel frame on the first yards of the next place: its
// floor, walls and ceiling, lit by a light of its own that spills through the opening. The door is a
// metre wide at X, in the end wall at Depth.
#macro Open_End(X, Depth, Floor, Wall, Ceiling, Leaf, Colour)
  Scenery(union {
    box { <X - .5 - .08, 0, Depth - .03>, <X - .5, 2.18, Depth + .02> }
    box { <X + .5, 0, Depth - .03>, <X + .5 + .08, 2.18, Depth + .02> }
    box { <X - .58, 2.1, Depth - .03>, <X + .58, 2.18, Depth + .02> }
    box { <X - .5, 0, Depth - .02>, <X + .5, .03, Depth + .5> }
    texture { M_Steel }
  })
  Scenery(object { Door_Leaf(.96, 2.08, .045, false) rotate -100 * y translate <X + .48, 0, Depth + .5> texture { Leaf } })
  Scenery(union {
    box { <X - 1.2, -.01, Depth + .45>, <X + 1.2, 0, Depth + 3.5> texture { Floor } }
    box { <X - 1.2, 0, Depth + .45>, <X - 1.1, 2.6, Depth + 3.5> }
    box { <X + 1.1, 0, Depth + .45>, <X + 1.2, 2.6, Depth + 3.5> }
    box { <X - 1.2, 0, Depth + 3.4>, <X + 1.2, 2.6, Depth + 3.5> }
    texture { Wall }
  })
  Scenery(box { <X - 1.2, 2.6, Depth + .45>, <X + 1.2, 2.7, Depth + 3.5> texture { Ceiling } })
  light_source { <X + .2, 2.4, Depth + 1.6> srgb Colour fade_distance 1.3 fade_power 2 }
#end

// ---- corridor I: the service tunnel --------------------------------------------------------------
#declare I_X = 20;  #declare I_W = 2.4;  #declare I_D = 9;
#declare Shell_Upper = M_Concrete(<.44, .43, .4>)
#declare Shell_Lower = M_Concrete(<.36, .35, .32>)
#declare Shell_Floor = M_Concrete(<.3, .3, .28>)
#declare Shell_Trim = M_Concrete(<.32, .31, .28>)
#declare Shell_Dado = .3;
Corridor_Camera("corridorI", I_X, I_D)
Scenery(union { Shell(I_W, I_D, Height, object { Door_Opening(1, 2.1) translate <-.5, 0, I_D> }) translate I_X * x })
// pipes along the right wall, lagged in places, and one along the ceiling
Scenery(union {
  #for (I, 0, 3) cylinder { <I_X + I_W / 2 - .1 - .05 * mod(I, 2), 1.7 + I * .18, 0>, <I_X + I_W / 2 - .1 - .05 * mod(I, 2), 1.7 + I * .18, I_D>, .045 + .015 * mod(I, 2) } #end
  cylinder { <I_X - .4, Height - .12, 0>, <I_X - .4, Height - .12, I_D>, .07 }
  M_Enamel(<.35, .3, .24>)
})
Scenery(union { #for (Z, 1.5, I_D, 2.2) cylinder { <I_X + I_W / 2 - .15, 1.6, Z>, <I_X + I_W / 2 - .15, 2.4, Z + .3>, .08 M_Fabric(<.6, .58, .5>) } #end })
Scenery(object { Bulkhead(C_Lamp_Amber, 1.6) rotate -90 * y translate <I_X + I_W / 2, 2.2, 3.6> })
Scenery(object { Bulkhead(C_Lamp_Amber, .5) translate <I_X, 2.3, I_D - .01> })
Fill_Light(<I_X, 2, .8>, <.5, .45, .38>, 1.3)
Fill_Light(<I_X, 1.5, 5.5>, <.5, .45, .38>, .6)
Scenery(union {
  object { Puddle(.6, 7) translate <I_X - .2, 0, 2.5> }
  object { Puddle(.45, 9) translate <I_X + .3, 0, 5.6> }
  object { Bucket() translate <I_X - .85, 0, 3.4> }
  cylinder { <I_X - .85, .05, 3.4>, <I_X - .6, 1.4, 3.6>, .015 M_Wood(<.4, .3, .2>) }
  object { Carton(.5, .4, .3) rotate 20 * y translate <I_X - .8, 0, 6.8> }
})
// cables on hooks along the left wall, sagging between them, and a junction box where they meet
Scenery(union {
  #for (Z, .2, I_D - 1.4, 1.4)
    #for (K, 0, 1)
      #local Y = 2.25 - K * .09;  #local X = I_X - I_W / 2 + .05 + K * .02;
      sphere_sweep { cubic_spline 5, <X, Y + .04, Z - .3>, .011, <X, Y, Z>, .011, <X, Y - .1 - K * .03, Z + .7>, .011,
        <X, Y, Z + 1.4>, .011, <X, Y + .04, Z + 1.7>, .011 texture { M_Black_Rubber } }
    #end
    box { <I_X - I_W / 2, 2.1, Z - .015>, <I_X - I_W / 2 + .09, 2.3, Z + .015> texture { M_Steel } }
  #end
  box { <I_X - I_W / 2, 1.95, 4.35>, <I_X - I_W / 2 + .1, 2.25, 4.65> M_Enamel(<.3, .32, .26>) }
})
// where someone before me marked the way on
Scenery(object { Decal("chalkArrow.png", .8, .4) rotate -3 * z rotate -90 * y translate <I_X - I_W / 2 + .001, 1.1, 2.6> })
// the far door stands open on the first yards of corridor J: green tiles under a cold light
Open_End(I_X, I_D, M_Terrazzo(<.35, .36, .32>), M_Brick_Tiles(<.22, .4, .3>, .15), M_Wash(<.58, .62, .52>),
  M_Enamel(<.25, .3, .27>), <.78, .92, .86> * 1.2)
Part("forwardI", box { <I_X - .5, 0, I_D - .02>, <I_X + .5, 2.1, I_D> pigment { rgbt 1 } no_shadow })
Marker("pipesI", <I_X + I_W / 2 - .3, 1.5, 1>, <I_X + I_W / 2, 2.5, 4>)

// ---- corridor J: the tiled passage ---------------------------------------------------------------
#declare J_X = 40;  #declare J_W = 2.2;  #declare J_D = 8;
#declare Shell_Upper = M_Wash(<.58, .62, .52>)
#declare Shell_Lower = M_Brick_Tiles(<.22, .4, .3>, .15)
#declare Shell_Floor = M_Terrazzo(<.35, .36, .32>)
#declare Shell_Trim = M_Enamel(<.14, .26, .2>)
#declare Shell_Dado = 1.5;
Corridor_Camera("corridorJ", J_X, J_D)
Scenery(union { Shell(J_W, J_D, Height, object { Door_Opening(1, 2.1) translate <-.5, 0, J_D> }) translate J_X * x })
Scenery(object { Fluorescent_Tube(1.2, .55) translate <J_X, Height, 2.6> })
Scenery(object { Fluorescent_Tube(1.2, 0) translate <J_X, Height, 5.8> })
Scenery(object { Exit_Sign(.8) translate <J_X, 2.2, J_D - .01> })
Fill_Light(<J_X, 2, 1>, <.5, .6, .55>, .8)
Fill_Light(<J_X, 1.6, 6>, <.4, .5, .45>, .35)
Part("trolley", union {
  box { <-.35, .75, -.25>, <.35, .78, .25> } box { <-.35, .25, -.25>, <.35, .28, .25> }
  #for (X, -1, 1, 2) #for (Z, -1, 1, 2) cylinder { <X * .33, .06, Z * .23>, <X * .33, .8, Z * .23>, .015 } #end #end
  texture { M_Steel }
  translate <J_X - .55, 0, 3.6>
})
Scenery(union {
  object { Papers(6, .25, 21) translate <J_X - .55, .78, 3.6> }
  #for (I, 0, 4) box { <-.14, 0, -.11>, <.14, .06, .11> rotate (I * 17) * y translate <J_X - .55, .28 + I * .065, 3.6> M_Paper(<.72, .6, .38>) } #end
  object { Papers(4, .5, 23) translate <J_X + .2, .005, 5.2> }
  object { Radiator_Row(1.1, .6) rotate 90 * y translate <J_X + J_W / 2, 0, 5.8> }
})
// the far door stands open on the bend: worn linoleum and papered walls under bright tubes
Open_End(J_X, J_D, M_Linoleum(.8), M_Wallpaper(.5), M_Wash(<.7, .7, .64>), M_Enamel(<.14, .26, .2>), <.85, .92, .9> * 1.5)
Marker("radiatorJ", <J_X + J_W / 2 - .14, 0, 4.7>, <J_X + J_W / 2, .6, 5.8>)
Part("forwardJ", box { <J_X - .5, 0, J_D - .02>, <J_X + .5, 2.1, J_D> pigment { rgbt 1 } no_shadow })

// ---- corridor J2: the bend -------------------------------------------------------------------------
#declare K2_X = 60;  #declare K2_W = 2.6;  #declare K2_D = 7;
#declare Shell_Upper = M_Wallpaper(.5)
#declare Shell_Lower = M_Gloss(<.42, .3, .22>)
#declare Shell_Floor = M_Linoleum(.8)
#declare Shell_Trim = M_Painted_Wood(<.2, .16, .12>)
#declare Shell_Dado = 1;
Corridor_Camera("corridorJ2", K2_X, K2_D)
// the way turns right at the end: an opening in the right wall, the end wall blank
Scenery(union { Shell(K2_W, K2_D, Height, object { Door_Opening(1.3, 2.3) rotate 90 * y translate <K2_W / 2, 0, K2_D - .2> }) translate K2_X * x })
Scenery(object { Fluorescent_Tube(1.2, 1) translate <K2_X, Height, 2.4> })
Scenery(object { Fluorescent_Tube(1.2, .8) translate <K2_X + .3, Height, 5.5> })
// beyond the bend, brighter: a lit wall seen through the opening
Scenery(box { <K2_X + K2_W / 2 + 1.2, 0, K2_D - 2.2>, <K2_X + K2_W / 2 + 1.3, Height, K2_D + .5> pigment { srgb <.8, .78, .7> } finish { emission .5 } })
Scenery(box { <K2_X + K2_W / 2, -.01, K2_D - 2.2>, <K2_X + K2_W / 2 + 1.3, 0, K2_D + .5> M_Terrazzo(<.5, .5, .46>) })
Fill_Light(<K2_X, 2, 1>, <.7, .78, .75>, .9)
Part("wheelchair", object { Wheelchair() rotate 200 * y translate <K2_X - .6, 0, 4.3> })
Scenery(union {
  // the notice, enamel screwed to the end wall, big enough to read from here
  object { Card("ladderNotice.png", 1.6, 1.1, 0) translate <K2_X - 1.05, 1.25, K2_D> }
  object { Papers(3, .3, 31) translate <K2_X + .3, .005, 3> }
  object { Chair() rotate 70 * y translate <K2_X + .95, 0, 1.9> }
})
Marker("forwardJ2", <K2_X + K2_W / 2, 0, K2_D - 1.5>, <K2_X + K2_W / 2, 2.3, K2_D - .2>)
Marker("noticeJ2", <K2_X - 1.05, 1.25, K2_D>, <K2_X + .55, 2.35, K2_D>)

// ---- corridor K: the lift lobby --------------------------------------------------------------------
#declare K_X = 80;  #declare K_W = 3;  #declare K_D = 7.5;
#declare Shell_Upper = M_Wash(<.8, .76, .64>)
#declare Shell_Lower = M_Gloss(<.3, .42, .36>)
#declare Shell_Floor = M_Terrazzo(<.6, .58, .52>)
#declare Shell_Trim = M_Painted_Wood(<.2, .3, .26>)
#declare Shell_Dado = 1.1;
Corridor_Camera("corridorK", K_X, K_D)
Scenery(union { Shell(K_W, K_D, Height, object { box { <-.65, 0, K_D - .05>, <.65, 2.25, K_D + .5> } }) translate K_X * x })
Scenery(object { Fluorescent_Tube(1.4, 1.1) translate <K_X, Height, 2.2> })
Scenery(object { Fluorescent_Tube(1.4, 1.1) translate <K_X, Height, 5.4> })
Fill_Light(<K_X, 2, 1>, <.8, .82, .78>, 1)
Part("liftDoor", union {
  object { Steel_Door(.65, 2.25, 0) translate <K_X - .65, 0, K_D> }
  object { Steel_Door(.65, 2.25, 0) scale <-1, 1, 1> translate <K_X + .65, 0, K_D> }
  // the floor dial over the doors, its needle at the bottom
  union {
    cylinder { <0, 0, 0>, <0, 0, -.03>, .22 texture { M_Brass } }
    cylinder { <0, 0, -.03>, <0, 0, -.035>, .19 pigment { srgb <.85, .8, .66> } finish { emission .2 } }
    box { <-.006, 0, -.04>, <.006, .17, -.036> pigment { srgb .1 } rotate 130 * z }
    translate <K_X, 2.6, K_D>
  }
})
Scenery(union {
  object { Wall_Box(.14, .26, .05) translate <K_X + .95, 1.1, K_D> }
  cylinder { <K_X + .95, 1.24, K_D - .05>, <K_X + .95, 1.24, K_D - .07>, .035 pigment { srgb <.9, .4, .2> } finish { emission .7 } }
  // a bench and a sand-bucket by the lift, an umbrella stand
  object { Table(1.4, .4, .45, <.3, .22, .15>) rotate 90 * y translate <K_X - K_W / 2 + .35, 0, 3.5> }
  object { Bucket() translate <K_X + 1.15, 0, 6.4> }
  object { Framed_Print("floors.png", .6, .45) rotate 90 * y translate <K_X + K_W / 2, 1.3, 3.3> }
})
Marker("bench", <K_X - K_W / 2, 0, 2.8>, <K_X - K_W / 2 + .6, .6, 4.2>)
Marker("floorsSign", <K_X + K_W / 2, 1.3, 2.7>, <K_X + K_W / 2, 1.75, 3.3>)

Outside(<0, 0, 0>)
Kit_Finish()
