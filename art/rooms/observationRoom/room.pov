// The top floor, where the lift comes out: corridor L, the observation room behind its door, and the
// scientist room beside it. Three closed shells side by side, a camera or more each.
//   corridor L       warm at last: a red runner on boards, dark panelling, two globe lamps, and at the
//                    end the observation room's door with its little window and brass plate
//   observation room dim, a console under a wide window of one-way glass; beyond it a white room, lit
//                    hard, with a bed in it like the one you woke on. A mirror on the left wall with a
//                    folder pushed in behind its frame; a side door on the right
//   scientist room   a desk under a bank of monitors that show the rooms you came through, a white
//                    coat on its stand, and the door on to corridor M
// The cutscene's frames are cameras here too: the door shutting, the glass, the bed beyond it.
#include "kit.inc"
#include "halls.inc"

// Soft lights with four samples each: these models hold many lamps.
#declare Kit_Area_Samples = 2;

#declare Height = 2.8;
#macro On_Left(X0, W, Z) rotate -90 * y translate <X0 - W / 2, 0, Z> #end
#macro On_Right(X0, W, Z) rotate 90 * y translate <X0 + W / 2, 0, Z> #end

// ---- corridor L ----------------------------------------------------------------------------------
#declare L_X = 0;  #declare L_W = 2.6;  #declare L_D = 8;
#declare Shell_Upper = M_Wallpaper(.5)
#declare Shell_Lower = M_Panelling(<.28, .17, .1>, .5)
#declare Shell_Floor = M_Boards(<.36, .24, .14>, .11)
#declare Shell_Trim = M_Painted_Wood(<.2, .12, .08>)
#declare Shell_Dado = 1.05;
Camera_Tall("corridorL", <L_X + .05, 1.6, .35>, <L_X, 1.3, L_D>, 66)
Scenery(Shell(L_W, L_D, Height, object { Door_Opening(1, 2.1) translate <L_X - .5, 0, L_D> }))
Scenery(box { <-.55, 0, .2>, <.55, .006, L_D - .3> M_Carpet(<.42, .08, .07>, <.6, .45, .2>) })
Scenery(object { Globe_Lamp(.6, .6) translate <L_X, Height, 2.3> })
Scenery(object { Globe_Lamp(.6, .7) translate <L_X, Height, 5.6> })
Fill_Light(<L_X, 2, 1>, <.6, .58, .55>, .8)
Fill_Light(<L_X, 1.8, 6.5>, <.6, .58, .55>, .5)
Part("observationDoor", union {
  object { Named_Door(1, 2.1, 0, true, "plateObservation.png", .42, .1) translate <L_X - .5, 0, L_D> }
})
Scenery(union {
  object { Radiator(10, .6) rotate -90 * y translate <L_X - L_W / 2, 0, 3.3> }
  object { Framed_Print("portrait.png", .5, .65) rotate 90 * y translate <L_X + L_W / 2, 1.35, 4.2> }
  object { Chair() rotate -80 * y translate <L_X + .9, 0, 6.2> }
})
Marker("portrait", <L_X + L_W / 2, 1.35, 3.7>, <L_X + L_W / 2, 2, 4.2>)
Marker("radiatorL", <L_X - L_W / 2, 0, 3.3>, <L_X - L_W / 2 + .2, .8, 3.9>)

// ---- the observation room ----------------------------------------------------------------------
#declare O_X = 20;  #declare O_W = 4;  #declare O_D = 4.4;
#declare Shell_Upper = M_Wash(<.42, .45, .42>)
#declare Shell_Lower = M_Gloss(<.2, .24, .22>)
#declare Shell_Floor = M_Linoleum(.8)
#declare Shell_Trim = M_Enamel(<.16, .18, .17>)
#declare Shell_Dado = 1.0;
#declare Win_Min = <O_X - 1.6, .82, O_D>;  #declare Win_Max = <O_X + 1.6, 2.3, O_D>;
#declare Side = 2.6;   // the side door's near edge on the right wall
#declare Mirror_C = <O_X - O_W / 2, 1.55, 2.2>;
Camera_Tall("observationRoom", <O_X + .5, 1.6, .25>, <O_X - .15, 1.35, O_D>, 84)
Camera_Tall("mirror", Mirror_C + <1.75, -.1, .25>, Mirror_C + <0, -.15, 0>, 50)
Camera_Tall("cut1", <O_X + .3, 1.6, 3.4>, <O_X - .2, 1.3, 0>, 66)
Camera_Tall("cut3", <O_X - .4, 1.5, 2.2>, <O_X, 1.5, O_D + 2>, 60)
Camera_Tall("cut4", <O_X + .2, 1.55, O_D - .25>, <O_X + .5, .8, O_D + 2.4>, 48)
Scenery(union {
  Shell(O_W, O_D, Height, union {
    box { Win_Min - .1 * z, Win_Max + .3 * z }
    object { Door_Opening(.9, 2.05) On_Right(O_X, O_W, Side + .9) }
    object { Door_Opening(.9, 2.05) rotate 180 * y translate <O_X + .45, 0, 0> }
    translate -O_X * x
  })
  translate O_X * x
})
// the way in, shut: its leaf from inside
Scenery(object { Door(.9, 2.05, 0, true) rotate 180 * y translate <O_X + .45, 0, 0> })
// the glass: dark from this side, so the room beyond is seen dimmed, as through a mirror's back
Scenery(box { Win_Min + <0, 0, .02>, Win_Max + <0, 0, .04> pigment { srgbt <.5, .55, .55, .55> } finish { diffuse .05 specular .8 roughness .002 reflection { .12 } } })
Scenery(difference { box { Win_Min - <.08, .08, .02>, Win_Max + <.08, .08, .01> } box { Win_Min + <0, 0, -.1>, Win_Max + <0, 0, .1> } M_Enamel(<.14, .15, .14>) })
// beyond the glass: the white room, lit hard from above
#declare T_D = 4;
Scenery(union {
  box { <O_X - 2.2, 0, O_D + .15>, <O_X + 2.2, .01, O_D + T_D> M_Linoleum(.7) }
  box { <O_X - 2.2, 0, O_D + T_D>, <O_X + 2.2, Height, O_D + T_D + .1> M_Wash(<.82, .82, .78>) }
  box { <O_X - 2.3, 0, O_D + .15>, <O_X - 2.2, Height, O_D + T_D> M_Wash(<.8, .8, .76>) }
  box { <O_X + 2.2, 0, O_D + .15>, <O_X + 2.3, Height, O_D + T_D> M_Wash(<.8, .8, .76>) }
  box { <O_X - 2.3, Height, O_D + .15>, <O_X + 2.3, Height + .1, O_D + T_D + .1> M_Plaster(<.8, .8, .76>) }
})
Part("bed", union {
  object { Bed_Frame(1.9, .9, .4) }
  object { Mattress(1.85, .85, .16) translate .4 * y }
  rotate 90 * y translate <O_X + .4, 0, O_D + 3.3>
})
Scenery(object { Chair() rotate 20 * y translate <O_X - 1.2, 0, O_D + 1.6> })
Scenery(object { Fluorescent_Tube(1.4, 1.4) translate <O_X + .3, Height, O_D + 2> })
Fill_Light(<O_X, 2.2, O_D + 1.2>, <.9, .92, .88>, 1.2)
// the console under the window, its switches and a lamp bent over the log book
Part("console", union {
  box { <O_X - 1.7, .72, O_D - .75>, <O_X + 1.7, .78, O_D - .05> M_Wood(<.25, .16, .1>) }
  box { <O_X - 1.7, 0, O_D - .7>, <O_X - 1.2, .72, O_D - .1> M_Enamel(<.3, .32, .3>) }
  box { <O_X + 1.2, 0, O_D - .7>, <O_X + 1.7, .72, O_D - .1> M_Enamel(<.3, .32, .3>) }
  box { <O_X - .8, .78, O_D - .45>, <O_X + .8, .9, O_D - .1> rotate 0 M_Enamel(<.34, .36, .33>) }
  #for (I, 0, 9) cylinder { <O_X - .7 + I * .15, .9, O_D - .3>, <O_X - .7 + I * .15, .94, O_D - .3>, .012 pigment { srgb (mod(I, 3) = 0 ? <.7, .2, .1> : <.8, .78, .7>) } } #end
})
Scenery(object { Desk_Lamp(.8) rotate 30 * y translate <O_X - 1.35, .78, O_D - .4> })
Scenery(object { Chair() rotate 180 * y translate <O_X - .3, 0, O_D - 1.1> })
Scenery(object { Paper(.21, .3, 41, true) translate <O_X + .5, .785, O_D - .55> })
Fill_Light(<O_X, 2, 1>, <.45, .5, .5>, 1.2)
Fill_Light(<O_X - 1.2, 2.2, 2.2>, <.6, .58, .52>, .9)
Scenery(object { Bulkhead(C_Lamp_Amber, .7) rotate -90 * y translate <O_X - O_W / 2, 2.35, 2.2> })
// the mirror on the left wall, a folder pushed in behind its frame
Part("mirrorFrame", union {
  difference { box { <-.44, -.57, -.05>, <.44, .57, 0> } box { <-.36, -.49, -.06>, <.36, .49, .01> } texture { M_Brass } }
  box { <-.36, -.49, -.02>, <.36, .49, -.015>
    texture { pigment { srgb <.2, .22, .22> } finish { diffuse .05 reflection { .7 } specular .6 roughness .001 } }
    texture { pigment { bozo turbulence .8 scale .08 colour_map { [0 srgbt <.35, .33, .28, 1>] [.7 srgbt <.35, .33, .28, 1>] [1 srgbt <.35, .33, .28, .4>] } } finish { diffuse .6 } } }
  box { <-.3, -.62, -.14>, <.3, -.6, 0> M_Painted_Wood(<.24, .2, .14>) }
  rotate -90 * y translate Mirror_C
})
Part("report", union {
  box { <0, 0, -.012>, <.22, .3, 0> M_Paper(<.7, .56, .34>) rotate 8 * z translate <.3, -.6, 0> }
  box { <.05, .02, -.013>, <.19, .06, -.012> pigment { srgb <.62, .12, .1> } rotate 8 * z translate <.3, -.6, 0> }
  rotate -90 * y translate Mirror_C + <.05, 0, 0>
})
Marker("window", Win_Min, Win_Max)
Part("sideDoor", object { Door(.9, 2.05, 0, false) On_Right(O_X, O_W, Side + .9) })
Scenery(object { Exit_Sign(.6) rotate 90 * y translate <O_X + O_W / 2, 2.2, Side + .45> })

// ---- the scientist room ------------------------------------------------------------------------
#declare S_X = 40;  #declare S_W = 3.6;  #declare S_D = 4;
#declare Shell_Upper = M_Wash(<.62, .64, .6>)
#declare Shell_Lower = M_Gloss(<.36, .44, .42>)
#declare Shell_Floor = M_Terrazzo(<.52, .52, .48>)
#declare Shell_Trim = M_Enamel(<.3, .34, .32>)
#declare Shell_Dado = 1.0;
#declare Bank = <S_X + .2, 1.5, S_D>;
Camera_Tall("scientistRoom", <S_X + .4, 1.6, .3>, <S_X - .1, 1.3, S_D>, 76)
Camera_Tall("monitors", <Bank.x, 1.3, S_D - 1.9>, <Bank.x, 1.2, S_D>, 62)
Scenery(union { Shell(S_W, S_D, Height, object { Door_Opening(.9, 2.05) On_Left(0, S_W, 2.2) }) translate S_X * x })
Part("doorM", object { Door(.9, 2.05, 18, true) On_Left(S_X, S_W, 2.2) })
Scenery(object { Exit_Sign(1) rotate -90 * y translate <S_X - S_W / 2, 2.2, 2.65> })
// the bank: two shelves of three monitors each, every screen a room of the clinic
// The feeds named in full, so that art/make sees that the views read them.
#declare Feeds = array[6] { "cctv1.png", "cctv2.png", "cctv3.png", "cctv4.png", "cctv5.png", "cctv6.png" }
Part("monitorBank", union {
  box { <-1.05, .72, -.45>, <1.05, .78, 0> M_Enamel(<.4, .42, .4>) }
  box { <-1.05, 1.2, -.45>, <1.05, 1.24, 0> M_Enamel(<.4, .42, .4>) }
  #for (I, 0, 2)
    object { Monitor(Feeds[I], 1.1) translate <(I - 1) * .66, .78, -.1> }
    object { Monitor(Feeds[I + 3], 1.1) translate <(I - 1) * .66, 1.24, -.1> }
  #end
  translate <Bank.x, 0, S_D>
})
Scenery(object { Desk(1.6, .7, .74) translate <S_X + .2, 0, S_D - 1.1> })
Scenery(object { Chair() rotate 170 * y translate <S_X + .2, 0, S_D - 1.7> })
Scenery(object { Keyboard() translate <S_X + .2, .74, S_D - 1.1> })
Scenery(object { Papers(5, .3, 61) translate <S_X + .7, .745, S_D - 1.1> })
Part("coat", union {
  cylinder { 0, 1.75 * y, .015 texture { M_Brass } }
  cylinder { 0, .02 * y, .18 texture { M_Brass } }
  blob { threshold .5 sphere { <0, 1.5, 0>, .28, 1 } sphere { <0, 1.1, 0>, .3, 1 } sphere { <0, .75, 0>, .3, 1 } scale <1, 1, .5> M_Fabric(<.86, .86, .82>) }
  translate <S_X + S_W / 2 - .4, 0, 1.2>
})
Scenery(object { Filing_Cabinet(3, 0, 0) rotate 90 * y translate <S_X + S_W / 2 - .35, 0, 2.8> })
Scenery(object { Fluorescent_Tube(1.2, .9) translate <S_X, Height, 1.8> })
Fill_Light(<S_X, 2, 1>, <.6, .66, .7>, 1.1)
Fill_Light(<S_X, 2, 3>, <.6, .66, .7>, .6)
light_source { Bank + <0, -.3, -.8> srgb <.55, .7, .85> * .8 fade_distance .8 fade_power 2 shadowless }

Outside(<0, 0, 0>)
Kit_Finish()
