// The last corridors, each lighter than the one before, as the clinic gives way to day:
//   M  white gloss paint and grey linoleum, a row of frosted windows down the right with daylight behind
//      them, a long bench, a trolley of covered trays
//   N  the changing room's passage: pale tiles and lockers, one open; a table by the far door where
//      everything you carry is laid down, a box waiting on it marked for subject 9
//   O  whitewash, a ladder at the end up to an open hatch, and day pouring down it
// Three closed shells side by side, a camera each.
#include "kit.inc"
#include "halls.inc"

// Soft lights with four samples each: these models hold many lamps.
#declare Kit_Area_Samples = 2;

#declare Height = 2.8;
#macro On_Left(X0, W, Z) rotate -90 * y translate <X0 - W / 2, 0, Z> #end
#macro On_Right(X0, W, Z) rotate 90 * y translate <X0 + W / 2, 0, Z> #end
#macro Corridor_Camera(Name, Off, Depth)
  Camera_Tall(Name, <Off + .05, 1.6, .35>, <Off - .05, 1.3, Depth>, 68)
#end

// Daylight through a pane: a lit panel behind frosted glass, and its soft light into the corridor.
#macro Day_Window(Width, Height, Power)
  union {
    box { <0, 0, 0>, <Width, Height, .02> pigment { srgb <.96, .97, .95> } finish { emission .9 * Power diffuse .3 } }
    difference { box { <-.05, -.05, -.04>, <Width + .05, Height + .05, 0> } box { <0, 0, -.1>, <Width, Height, .1> } M_Painted_Wood(<.85, .85, .8>) }
    box { <Width / 2 - .015, 0, -.03>, <Width / 2 + .015, Height, 0> M_Painted_Wood(<.85, .85, .8>) }
    light_source { <Width / 2, Height / 2, -.3> srgb <.95, .97, 1> * 1.3 * Power area_light Width * x, Height * y, Kit_Area_Samples, Kit_Area_Samples adaptive 0
      fade_distance 1.5 fade_power 2 }
  }
#end

// ---- corridor M -------------------------------------------------------------------------------------
#declare M_X = 0;  #declare M_W = 2.6;  #declare M_D = 9;
#declare Shell_Upper = M_Wash(<.86, .86, .82>)
#declare Shell_Lower = M_Gloss(<.8, .8, .76>)
#declare Shell_Floor = M_Linoleum(.9)
#declare Shell_Trim = M_Painted_Wood(<.5, .52, .5>)
#declare Shell_Dado = 1.0;
Corridor_Camera("corridorM", M_X, M_D)
Scenery(Shell(M_W, M_D, Height, union {
  object { Door_Opening(1, 2.1) translate <M_X - .5, 0, M_D> }
  #for (Z, 1.4, M_D - 1, 2) box { <M_X + M_W / 2 - .1, 1, Z>, <M_X + M_W / 2 + .3, 2.2, Z + 1.1> } #end
}))
#for (Z, 1.4, M_D - 1, 2) Scenery(object { Day_Window(1.1, 1.2, .7) rotate -90 * y translate <M_X + M_W / 2 + .1, 1, Z> }) #end
Marker("windowsM", <M_X + M_W / 2, 1, 1.4>, <M_X + M_W / 2, 2.2, M_D - 1.5>)
// the far door stands open on a paler passage
Scenery(box { <M_X - .5, 0, M_D + .8>, <M_X + .5, 2.1, M_D + .9> pigment { srgb <.9, .9, .86> } finish { emission .7 } })
Part("forwardM", box { <M_X - .5, 0, M_D - .01>, <M_X + .5, 2.1, M_D> pigment { srgbt 1 } })
Scenery(object { Fluorescent_Tube(1.2, .6) translate <M_X, Height, 4> })
Fill_Light(<M_X, 2, 1>, <.8, .82, .85>, 1)
Part("benchM", object { Table(1.8, .4, .45, <.5, .42, .32>) rotate 90 * y translate <M_X - M_W / 2 + .3, 0, 3.6> })
Part("trolleyM", union {
  box { <-.35, .8, -.25>, <.35, .83, .25> } box { <-.35, .3, -.25>, <.35, .33, .25> }
  #for (X, -1, 1, 2) #for (Z, -1, 1, 2) cylinder { <X * .33, .06, Z * .23>, <X * .33, .85, Z * .23>, .015 } #end #end
  texture { M_Steel }
  translate <M_X - .7, 0, 6.4>
})
Scenery(union {
  box { <-.3, .83, -.2>, <.3, .9, .2> M_Fabric(<.75, .78, .74>) translate <M_X - .7, 0, 6.4> }
  object { Papers(2, .3, 71) translate <M_X + .2, .005, 2.4> }
})

// ---- corridor N -------------------------------------------------------------------------------------
#declare N_X = 20;  #declare N_W = 2.8;  #declare N_D = 8;
#declare Shell_Upper = M_Wash(<.88, .88, .84>)
#declare Shell_Lower = M_Tiles(.4)
#declare Shell_Floor = M_Terrazzo(<.72, .72, .68>)
#declare Shell_Trim = M_Painted_Wood(<.6, .62, .6>)
#declare Shell_Dado = 1.4;
Corridor_Camera("corridorN", N_X, N_D)
Scenery(union { Shell(N_W, N_D, Height, object { Door_Opening(1, 2.1) translate <-.5, 0, N_D> }) translate N_X * x })
Scenery(box { <N_X - .5, 0, N_D + .6>, <N_X + .5, 2.1, N_D + .7> pigment { srgb <.97, .97, .95> } finish { emission 1 } })
light_source { <N_X, 1.2, N_D + .3> srgb <1, 1, .97> * 1.4 area_light .9 * x, 1.8 * y, Kit_Area_Samples, Kit_Area_Samples adaptive 0 fade_distance 2 fade_power 2 }
Scenery(object { Fluorescent_Tube(1.4, 1.2) translate <N_X, Height, 2.5> })
Scenery(object { Fluorescent_Tube(1.4, 1.2) translate <N_X, Height, 5.5> })
Fill_Light(<N_X, 2, 1>, <.9, .9, .88>, 1.1)
// lockers down the left wall, one standing open and empty but for a hanger
#declare Locker = union {
  box { <0, 0, -.45>, <.4, 1.9, 0> }
  #for (Y, 1.55, 1.75, .06) box { <.1, Y, -.451>, <.3, Y + .02, -.45> pigment { srgb .2 } } #end
  M_Enamel(<.55, .62, .66>)
}
Part("lockers", union {
  #for (I, 0, 5)
    #if (I = 3)
      union {
        difference { object { Locker } box { <.02, .02, -.5>, <.38, 1.88, -.02> } }
        box { <0, 0, -.02>, <.4, 1.9, 0> M_Enamel(<.55, .62, .66>) rotate -100 * y translate <0, 0, -.45> }
        cylinder { <.05, 1.7, -.22>, <.35, 1.7, -.22>, .008 texture { M_Steel } }
        translate I * .4 * x
      }
    #else
      object { Locker translate I * .4 * x }
    #end
  #end
  rotate -90 * y translate <N_X - N_W / 2, 0, 1.3>
})
// the table by the far door, and the box waiting on it
Part("hotspotTable", union {
  object { Table(1.1, .55, .78, <.5, .45, .38>) }
  object { Carton(.45, .35, .3) translate .78 * y }
  object { Card("box9.png", .3, .12, 0) translate <-.15, .9, -.18> }
  rotate 0 translate <N_X + .6, 0, N_D - .7>
})

// ---- corridor O -------------------------------------------------------------------------------------
#declare O_X = 40;  #declare O_W = 2.4;  #declare O_D = 7;  #declare O_H = 3.2;
#declare Shell_Upper = M_Wash(<.84, .84, .8>)
#declare Shell_Lower = M_Gloss(<.7, .72, .68>)
#declare Shell_Floor = M_Boards(<.7, .66, .58>, .12)
#declare Shell_Trim = M_Painted_Wood(<.86, .86, .82>)
#declare Shell_Dado = .9;
#declare Hatch = <O_X, O_H, O_D - .6>;
Camera_Tall("corridorO", <O_X - .1, 1.45, .35>, <O_X, 2.35, O_D>, 68)
Scenery(union { Shell(O_W, O_D, O_H, box { Hatch - <.6, .2, .55> - O_X * x, Hatch + <.6, .4, .55> - O_X * x }) translate O_X * x })
// day above the hatch: a blaze of white, and its light falling down the ladder
Scenery(box { Hatch + <-1, .35, -1>, Hatch + <1, .4, 1> pigment { srgb 1 } finish { emission 3 } })
// the shaft of day itself, a faint haze of light from the hatch to the floor
Scenery(box { Hatch - <.55, O_H, .5>, Hatch + <.55, 0, .5> pigment { srgbt <1, .99, .94, .96> } finish { emission .4 diffuse 0 } no_shadow })
light_source { Hatch + <0, .3, 0> srgb <1, .99, .95> * 4.5 area_light 1.1 * x, 1 * z, Kit_Area_Samples, Kit_Area_Samples adaptive 0 fade_distance 3 fade_power 2 }
Fill_Light(<O_X, 2, 1>, <.9, .9, .86>, .7)
Fill_Light(<O_X, 1.2, 4>, <.9, .9, .86>, .4)
Part("ladderO", union {
  #for (S, -1, 1, 2) cylinder { <O_X + S * .22, 0, O_D - .15>, <O_X + S * .22, O_H + .4, O_D - .15>, .022 } #end
  #for (Y, .25, O_H + .3, .3) cylinder { <O_X - .22, Y, O_D - .15>, <O_X + .22, Y, O_D - .15>, .014 } #end
  M_Enamel(<.2, .24, .22>)
})
Scenery(object { Papers(3, .4, 81) translate <O_X + .2, .005, 3> })
Marker("hatchO", Hatch - <.6, .2, .55>, Hatch + <.6, .4, .55>)

Outside(<0, 0, 0>)
Kit_Finish()
