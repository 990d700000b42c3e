// The last corridors, each lighter than the one before, as the clinic gives way to day:
//   M  white paint and worn linoleum, a row of frosted windows down the right with daylight behind
//      them, one pane cracked and taped, a long bench under them, chairs along the left wall, a trolley
//      of covered trays, and the far door open on a passage of day
//   N  the changing room's passage: pale tiles, a bank of steel lockers with one standing open, a
//      bench, a basin and its mirror; the far door open on a passage of day, and a table by it where
//      everything you carry is laid down, a box waiting on it marked for subject 9
//   O  a landing of limewashed brick under the roof, a white coat on a stand, a ladder up to an open
//      hatch, and day pouring down it on to the end wall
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

// What makes a Day_Window of a ward's corridor: rippled glass over its pane, a transom under three top
// lights, a brass catch, and a sill deep enough to stand a pot on.
#macro Window_Fittings(Width, Height)
  #local Paint = M_Painted_Wood(<.84, .84, .8>)
  union {
    box { <0, 0, -.003>, <Width, Height, -.001>
      pigment { bozo turbulence .6 scale <.03, .2, .03> colour_map { [0 srgbt <1, 1, 1, 1>] [.5 srgbt <.8, .84, .84, .8>] [1 srgbt <.62, .68, .7, .6>] } }
      finish { diffuse .2 specular .5 roughness .01 } no_shadow }
    box { <0, Height * .72 - .02, -.035>, <Width, Height * .72 + .02, 0> texture { Paint } }
    #for (X, 1, 2) box { <Width * X / 3 - .012, Height * .72, -.025>, <Width * X / 3 + .012, Height, 0> texture { Paint } } #end
    box { <Width / 2 - .05, Height * .72 - .06, -.05>, <Width / 2 + .05, Height * .72 - .04, -.035> texture { M_Brass } }
    box { <-.12, -.08, -.24>, <Width + .12, -.05, .02> texture { Paint } }
  }
#end

// A far door standing open on a passage full of day: the kit's door in its frame, the leaf swung into
// the corridor by Open degrees, and beyond it a short passage of Wall and Floor lit from a frosted
// window at its far end. The door is a metre wide at X, in the end wall at Depth.
#macro Door_On_Day(X, Depth, Open, Wall, Floor, Power)
  #local Door_Paint = M_Enamel(<.7, .72, .66>)
  Scenery(object { Door(1, 2.1, Open, true) translate <X - .5, 0, Depth> })
  Scenery(union {
    box { <X - 1.2, -.01, Depth + .1>, <X + 1.2, 0, Depth + 2.6> texture { Floor } }
    box { <X - 1.2, 0, Depth + .1>, <X - 1.1, 2.6, Depth + 2.6> }
    box { <X + 1.1, 0, Depth + .1>, <X + 1.2, 2.6, Depth + 2.6> }
    difference { box { <X - 1.2, 0, Depth + 2.5>, <X + 1.2, 2.6, Depth + 2.6> } box { <X - .3, .9, Depth + 2.4>, <X + .9, 2.2, Depth + 2.7> } }
    box { <X - 1.2, 2.6, Depth + .1>, <X + 1.2, 2.7, Depth + 2.6> }
    texture { Wall }
  })
  Scenery(object { Day_Window(1.2, 1.3, Power) translate <X - .3, .9, Depth + 2.58> })
#end

// ---- corridor M -------------------------------------------------------------------------------------
#declare M_X = 0;  #declare M_W = 2.6;  #declare M_D = 9;
#declare Shell_Upper = M_Wash(<.86, .86, .82>)
#declare Shell_Lower = M_Gloss(<.6, .64, .6>)
#declare Shell_Floor = M_Linoleum(.9)
#declare Shell_Trim = M_Painted_Wood(<.4, .46, .42>)
#declare Shell_Dado = 1.0;
Corridor_Camera("corridorM", M_X, M_D)
Scenery(Shell(M_W, M_D, Height, union {
  object { Door_Opening(1, 2.1) translate <M_X - .5, 0, M_D> }
  #for (Z, 1.4, M_D - 1, 2) box { <M_X + M_W / 2 - .1, 1, Z>, <M_X + M_W / 2 + .3, 2.2, Z + 1.1> } #end
}))
#for (Z, 1.4, M_D - 1, 2)
  Scenery(union { object { Day_Window(1.1, 1.2, .7) } object { Window_Fittings(1.1, 1.2) } rotate 90 * y translate <M_X + M_W / 2 + .1, 1, Z + 1.1> })
#end
Marker("windowsM", <M_X + M_W / 2, 1, 1.4>, <M_X + M_W / 2, 2.2, M_D - 1.5>)
// one pane cracked across and taped, a dead plant on a sill
Scenery(union {
  #for (A, -1, 1, 2) box { <-.003, -.018, -.22>, <0, .018, .22> rotate A * 38 * x translate <M_X + M_W / 2 + .098, 1.5, 3.68> } #end
  M_Paper(<.78, .72, .56>)
})
Scenery(union {
  cone { 0, .06, .13 * y, .085 M_Enamel(<.55, .3, .2>) }
  #for (I, 0, 6) cylinder { .12 * y, <.05 * sin(I * 2.1), .32 + .05 * mod(I, 3), .05 * cos(I * 2.1)>, .004 pigment { srgb <.35, .28, .16> } } #end
  translate <M_X + M_W / 2 - .05, .95, 6.0>
})
// the far door stands open on a passage full of day
Door_On_Day(M_X, M_D, 62, M_Wash(<.92, .92, .88>), M_Linoleum(.9), 1.2)
Part("forwardM", box { <M_X - .5, 0, M_D - .01>, <M_X + .5, 2.1, M_D> pigment { srgbt 1 } no_shadow })
Scenery(object { Fluorescent_Tube(1.2, .6) translate <M_X, Height, 3> })
Scenery(object { Fluorescent_Tube(1.2, 0) translate <M_X, Height, 6.5> })
Fill_Light(<M_X, 2, 1>, <.8, .82, .85>, .9)
// a long slatted bench under the windows, a radiator under the first of them
Part("benchM", union {
  #for (I, 0, 2) box { <-.18 + I * .12, .42, 0>, <-.08 + I * .12, .45, 1.9> M_Wood(<.5, .38, .24>) } #end
  #for (Z, .15, 1.8, 1.6) union {
    box { <-.17, 0, Z - .02>, <.17, .42, Z + .02> }
    box { <-.17, .18, Z - .03>, <.17, .2, Z + .03> }
    M_Enamel(<.2, .22, .2>) }
  #end
  translate <M_X + M_W / 2 - .3, 0, 3.3>
})
Scenery(object { Radiator_Row(.9, .62) rotate 90 * y translate <M_X + M_W / 2, 0, 2.4> })
// the trolley of trays under a cloth, a kidney dish and bottles on its shelf below, and a row of
// chairs against the left wall
Part("trolleyM", union {
  union {
    box { <-.35, .8, -.25>, <.35, .83, .25> } box { <-.35, .3, -.25>, <.35, .33, .25> }
    #for (X, -1, 1, 2) #for (Z, -1, 1, 2)
      cylinder { <X * .33, .06, Z * .23>, <X * .33, .85, Z * .23>, .015 }
      torus { .03, .01 rotate 90 * z translate <X * .33, .035, Z * .23> texture { M_Black_Rubber } }
    #end #end
    cylinder { <-.38, .95, -.23>, <-.38, .95, .23>, .012 }
    #for (Z, -1, 1, 2) cylinder { <-.33, .83, Z * .23>, <-.38, .95, Z * .23>, .012 } #end
    texture { M_Steel }
  }
  union {
    box { <-.3, .83, -.21>, <.3, .93, .21> }
    #for (Z, -1, 1, 2) box { <-.3, .74, Z * .215 - .004>, <.3, .93, Z * .215 + .004> } #end
    box { <.296, .76, -.21>, <.304, .93, .21> }
    M_Fabric(<.8, .82, .78>) normal { wrinkles .7 scale .05 }
  }
  sphere { 0, 1 scale <.14, .03, .07> translate <-.1, .36, 0> texture { M_Steel } }
  object { Bottle(.2, <.5, .3, .15>) translate <.15, .33, .08> }
  object { Bottle(.16, <.3, .42, .3>) translate <.2, .33, -.08> }
  translate <M_X - .7, 0, 6.4>
})
#for (Z, 2.9, 4.2, .62) Scenery(object { Chair() rotate (-90 + 8 * sin(Z * 7)) * y translate <M_X - M_W / 2 + .3, 0, Z> }) #end
Scenery(union {
  object { Papers(2, .3, 71) translate <M_X + .2, .005, 2.4> }
  object { Papers(2, .3, 73) translate <M_X - .3, .005, 7.6> }
})

// ---- corridor N -------------------------------------------------------------------------------------
#declare N_X = 20;  #declare N_W = 2.8;  #declare N_D = 8;
#declare Shell_Upper = M_Wash(<.86, .86, .82>)
#declare Shell_Lower = M_Brick_Tiles(<.74, .78, .72>, .15)
#declare Shell_Floor = M_Terrazzo(<.58, .58, .54>)
#declare Shell_Trim = M_Painted_Wood(<.38, .46, .42>)
#declare Shell_Dado = 1.4;
Corridor_Camera("corridorN", N_X, N_D)
Scenery(union { Shell(N_W, N_D, Height, object { Door_Opening(1, 2.1) translate <-.5, 0, N_D> }) translate N_X * x })
Door_On_Day(N_X, N_D, 58, M_Wash(<.92, .92, .88>), M_Terrazzo(<.7, .7, .66>), 1.3)
Scenery(object { Fluorescent_Tube(1.4, 1) translate <N_X, Height, 2.5> })
Scenery(object { Fluorescent_Tube(1.4, .85) translate <N_X, Height, 5.5> })
Fill_Light(<N_X, 2, 1>, <.86, .87, .85>, .7)
// A steel locker .4 wide and .45 deep on a sunken plinth, its back on z = 0 and its door at z = -.45,
// hinged on the left and swung out Open degrees: louvres punched top and bottom, a number plate, a
// handle and a hasp. Inside, a hat shelf and a hook.
#macro Locker(Paint, Open)
  #local Leaf = union {
    difference {
      box { <.008, .11, -.02>, <.392, 1.87, 0> }
      #for (Y, 1.52, 1.76, .055) box { <.1, Y, -.03>, <.3, Y + .02, .01> } #end
      #for (Y, .22, .4, .055) box { <.1, Y, -.03>, <.3, Y + .02, .01> } #end
      // the pressed stiffening panel down the middle
      box { <.06, .5, -.025>, <.34, 1.44, -.016> }
    }
    #for (Y, 1.52, 1.76, .055) box { <.1, Y + .02, -.032>, <.3, Y + .026, -.02> rotate 0 } #end
    #for (Y, .22, .4, .055) box { <.1, Y + .02, -.032>, <.3, Y + .026, -.02> } #end
    box { <.15, 1.36, -.023>, <.25, 1.41, -.019> texture { M_Brass } }
    box { <.33, .9, -.024>, <.36, 1.1, -.019> texture { M_Soot } }
    box { <.335, .94, -.05>, <.355, 1.06, -.024> texture { M_Steel } }
    box { <.3, 1.14, -.03>, <.38, 1.17, -.02> texture { M_Steel } }
    texture { Paint }
  }
  union {
    difference {
      box { <0, .1, -.45>, <.4, 1.92, 0> }
      box { <.015, .115, -.5>, <.385, 1.9, -.015> }
      texture { Paint }
    }
    box { <.02, 0, -.42>, <.38, .1, -.02> texture { M_Soot } }
    box { <.015, 1.6, -.44>, <.385, 1.615, -.015> texture { Paint } }
    cylinder { <.2, 1.5, -.015>, <.2, 1.5, -.07>, .006 texture { M_Steel } }
    object { Leaf rotate Open * y translate <0, 0, -.45> }
  }
#end
// the lockers down the left wall, a shade apart where doors were replaced, one standing open and empty
// but for a wire hanger; a bench in front of them, and a towel left on it
#declare Locker_Paints = array[3] { <.5, .58, .6>, <.46, .55, .56>, <.54, .6, .6> };
Part("lockers", union {
  #for (I, 0, 6)
    object { Locker(M_Enamel(Locker_Paints[mod(I * 7, 3)]), (I = 3 ? 105 : 0)) translate I * .4 * x }
  #end
  torus { .09, .004 scale <1, 1, .4> rotate 90 * x translate <1.4, 1.41, -.23> texture { M_Steel } }
  cylinder { <1.4, 1.5, -.23>, <1.4, 1.46, -.23>, .004 texture { M_Steel } }
  // a strip of tape on two doors, names long gone
  box { <.12, 1.44, -.471>, <.28, 1.47, -.469> M_Paper(<.84, .8, .66>) }
  box { <2.1, 1.44, -.471>, <2.3, 1.47, -.469> M_Paper(<.84, .8, .66>) }
  box { <-.02, 1.92, -.47>, <2.82, 1.95, .01> M_Enamel(Locker_Paints[0]) }
  rotate -90 * y translate <N_X - N_W / 2, 0, 1.1>
})
Scenery(union {
  #for (I, 0, 3) box { <-.16 + I * .085, .42, 0>, <-.09 + I * .085, .45, 2> M_Wood(<.5, .38, .24>) } #end
  #for (Z, .15, 1.9, 1.7) box { <-.15, 0, Z - .02>, <.15, .42, Z + .02> texture { M_Steel } } #end
  translate <N_X - N_W / 2 + .8, 0, 1.5>
})
Scenery(box { <-.14, 0, -.25>, <.14, .05, .25> rotate 9 * y translate <N_X - N_W / 2 + .8, .45, 2.6> M_Fabric(<.78, .8, .76>) })
// a basin on the right wall with its mirror, a cake of soap, and a towel on a hook beside it
Scenery(union {
  superellipsoid { <.3, .3> scale <.25, .08, .2> translate <0, .8, -.2> texture { M_Porcelain } }
  #for (S, -1, 1, 2) box { <S * .18 - .015, .55, -.3>, <S * .18 + .015, .75, 0> texture { M_Steel } } #end
  object { Pillar_Tap(<.7, .15, .1>) translate <-.1, .88, -.06> }
  object { Pillar_Tap(<.1, .25, .6>) translate <.1, .88, -.06> }
  box { <-.05, .88, -.36>, <.03, .9, -.31> pigment { srgb <.82, .74, .5> } finish { specular .4 } }
  cylinder { <0, 0, -.05>, <0, .7, -.05>, .02 texture { M_Steel } }
  difference {
    box { <-.24, 1.15, -.025>, <.24, 1.65, 0> }
    box { <-.21, 1.18, -.03>, <.21, 1.62, -.01> }
    M_Painted_Wood(<.38, .46, .42>)
  }
  box { <-.21, 1.18, -.018>, <.21, 1.62, -.012>
    pigment { bozo scale .08 colour_map { [0 srgb <.22, .24, .22>] [.8 srgb <.25, .27, .24>] [1 srgb <.4, .38, .32>] } }
    finish { diffuse .15 specular .8 roughness .002 reflection { .6 } } }
  cylinder { <.45, 1.55, 0>, <.45, 1.55, -.07>, .012 texture { M_Brass } }
  box { <.38, .95, -.09>, <.52, 1.55, -.06> M_Fabric(<.86, .85, .8>) normal { wrinkles .6 scale .06 } }
  rotate 90 * y translate <N_X + N_W / 2, 0, 3.4>
})
// the table by the far door, and the box waiting on it
Part("hotspotTable", union {
  object { Table(1.1, .55, .78, <.5, .45, .38>) }
  object { Carton(.45, .35, .3) translate .78 * y }
  object { Card("box9.png", .3, .12, 0) translate <-.15, .9, -.18> }
  rotate 0 translate <N_X + .6, 0, N_D - .7>
})

// ---- corridor O -------------------------------------------------------------------------------------
// A limewashed landing under the roof, dim but for the day that falls through the open hatch: it lays a
// bright slanting patch down the end wall, the ladder's rungs printed on it, and lights the haze.
#declare O_X = 40;  #declare O_W = 2.4;  #declare O_D = 7;  #declare O_H = 3.2;
// Old brick under many coats of limewash: the bricks' faces still show, the mortar sunk between them.
#macro M_Limewashed_Brick(Colour)
  texture {
    pigment { brick srgb Colour * .78, srgb Colour brick_size <.23, .075, .12> mortar .012 }
    normal { brick .35 brick_size <.23, .075, .12> mortar .012 }
    finish { diffuse .8 }
  }
  texture { pigment { bozo turbulence .8 octaves 6 scale <.35, .5, .35>
      colour_map { [0 srgbt <.5, .47, .4, 1>] [.55 srgbt <.5, .47, .4, 1>] [.85 srgbt <.45, .42, .35, .7>] [1 srgbt <.4, .37, .3, .55>] } } }
#end
#declare Shell_Upper = M_Limewashed_Brick(<.86, .85, .8>)
#declare Shell_Lower = M_Gloss(<.36, .44, .4>)
#declare Shell_Floor = M_Floor_Boards(<.46, .36, .26>, .14)
#declare Shell_Trim = M_Painted_Wood(<.24, .3, .27>)
#declare Shell_Dado = 1.05;
#declare Shell_Ceiling = M_Plaster(<.82, .8, .74>)
#declare Hatch = <O_X, O_H, O_D - .6>;
// the way the day comes in: down, a little to the right and on to the end wall
#declare Sun = vnormalize(<.1, -1, .22>);
Camera_Tall("corridorO", <O_X - .1, 1.45, .35>, <O_X, 2.35, O_D>, 68)
Scenery(union { Shell(O_W, O_D, O_H, box { Hatch - <.6, .2, .55> - O_X * x, Hatch + <.6, .6, .55> - O_X * x }) translate O_X * x })
// the hatch: a lining of boards round the hole, its lid thrown back against the roof above, and the sky
Scenery(union {
  box { Hatch + <-.62, 0, -.57>, Hatch + <.62, .45, -.55> }
  box { Hatch + <-.62, 0, .55>, Hatch + <.62, .45, .57> }
  box { Hatch + <-.62, 0, -.55>, Hatch + <-.6, .45, .55> }
  box { Hatch + <.6, 0, -.55>, Hatch + <.62, .45, .55> }
  difference { box { Hatch + <-.68, -.03, -.63>, Hatch + <.68, 0, .63> } box { Hatch + <-.6, -.1, -.55>, Hatch + <.6, .1, .55> } }
  M_Painted_Wood(<.3, .34, .3>)
})
Scenery(object { box { <-.6, 0, 0>, <.6, .05, 1.1> M_Painted_Wood(<.3, .34, .3>) } rotate -104 * x translate Hatch + <0, .45, .55> })
Scenery(box { Hatch + <-6, 4, -6>, Hatch + <6, 4.1, 6>
  pigment { gradient z colour_map { [0 srgb <.98, .98, .96>] [.5 srgb <.86, .9, .97>] [1 srgb <.72, .8, .95>] } scale 12 translate Hatch.z - 6 }
  finish { emission 1.6 diffuse 0 } no_shadow })
light_source { Hatch - Sun * 40 srgb <1, .95, .84> * 7 parallel point_at Hatch }
// the sky's own light, soft, from the hole itself
light_source { Hatch + <0, .4, 0> srgb <.85, .9, 1> * 1.5 area_light 1.1 * x, 1 * z, Kit_Area_Samples, Kit_Area_Samples adaptive 0
  fade_distance 2.4 fade_power 2 }
// the shaft of day, a faint haze slanting from the hatch to the floor
Scenery(box { <-.58, 0, -.52>, <.58, O_H, .52>
  pigment { srgbt <1, .98, .92, .965> } finish { emission .45 diffuse 0 } no_shadow no_radiosity
  matrix <1, 0, 0, -Sun.x / Sun.y, 1, -Sun.z / Sun.y, 0, 0, 1, 0, 0, 0>
  translate <Hatch.x + Sun.x / Sun.y * O_H, 0, Hatch.z + Sun.z / Sun.y * O_H> })
Fill_Light(<O_X, 2, 1>, <.8, .8, .77>, .75)
Fill_Light(<O_X, 1.6, 4>, <.8, .8, .77>, .45)
Part("ladderO", union {
  #for (S, -1, 1, 2) cylinder { <O_X + S * .22, 0, O_D - .15>, <O_X + S * .22, O_H + .5, O_D - .15>, .022 } #end
  #for (Y, .25, O_H + .3, .3) cylinder { <O_X - .22, Y, O_D - .15>, <O_X + .22, Y, O_D - .15>, .014 } #end
  #for (Y, .7, O_H, 1.1) #for (S, -1, 1, 2) box { <O_X + S * .22 - .02, Y, O_D - .15>, <O_X + S * .22 + .02, Y + .04, O_D> } #end #end
  M_Enamel(<.2, .26, .23>)
})
// what was left on the landing: a white coat on a stand by the ladder, a chair with a folded blanket,
// shoes set side by side, a bucket and a broom, and the wiring of a lamp long dead
// A doctor's white coat hanging from a hook at the origin, its front towards -z: lapels, buttons, a
// pocket with a pen in it, the sleeves hanging empty.
#declare Coat = union {
  union {
    cone { <0, -1.02, 0>, .27, <0, -.1, 0>, .19 scale <1, 1, .5> }
    #for (S, -1, 1, 2)
      sphere { <S * .15, -.12, 0>, .075 scale <1, .8, .9> }
      cone { <S * .19, -.13, -.005>, .062, <S * .25, -.78, -.02>, .07 }
      // the lapel, folded back over the breast
      box { <0, -.42, -.003>, <.09, 0, .003> rotate S * 14 * z translate <S * .03, -.06, -.1> }
    #end
    torus { .07, .022 rotate 15 * x translate <0, -.06, 0> }
    box { <.06, -.62, -.103>, <.17, -.5, -.095> }
    M_Fabric(<.88, .88, .84>) normal { wrinkles .5 scale <.08, .4, .08> }
  }
  #for (Y, -.8, -.45, .12) cylinder { <-.012, Y, -.11>, <-.012, Y, -.1>, .011 pigment { srgb <.75, .74, .7> } finish { specular .4 } } #end
  cylinder { <.13, -.5, -.1>, <.13, -.42, -.1>, .006 pigment { srgb <.1, .12, .3> } finish { specular .5 } }
}
// a bentwood coat stand on three feet, its hooks at the top
Scenery(union {
  union {
    cylinder { <0, 0, 0>, <0, 1.78, 0>, .02 }
    sphere { <0, 1.8, 0>, .035 }
    #for (A, 0, 359, 120) cylinder { <0, .3, 0>, <.28, .01, 0>, .015 rotate (A + 30) * y } #end
    #for (A, 0, 359, 90) cylinder { <0, 1.7, 0>, <.12, 1.66, 0>, .01 rotate (A + 90) * y } #end
    M_Wood(<.3, .2, .12>)
  }
  object { Coat rotate 10 * y translate <0, 1.68, -.14> }
  translate <O_X - O_W / 2 + .42, 0, 5.6>
})
Scenery(union {
  object { Chair() rotate 80 * y translate <O_X + O_W / 2 - .3, 0, 3.7> }
  box { <-.2, 0, -.17>, <.2, .07, .17> rotate 6 * y translate <O_X + O_W / 2 - .31, .46, 3.7> M_Fabric(<.35, .3, .24>) }
  #for (S, -1, 1, 2)
    superellipsoid { <.3, .5> scale <.045, .05, .13> translate <O_X - .62 + S * .06, .05, 6.2> rotate 0 M_Wood(<.12, .08, .06>) }
  #end
  object { Bucket() translate <O_X + .8, 0, 6.4> }
  cylinder { <O_X + 1.05, .03, 6.55>, <O_X + 1.14, 1.4, 6.9>, .013 M_Wood(<.5, .4, .28>) }
  box { <O_X + .88, 0, 6.5>, <O_X + 1.18, .1, 6.62> rotate 0 M_Fabric(<.3, .25, .18>) }
  // a conduit down the right wall to a switch, and a caged lamp with no bulb
  cylinder { <O_X + O_W / 2 - .02, 1.35, 2.2>, <O_X + O_W / 2 - .02, O_H, 2.2>, .012 texture { M_Steel } }
  object { Wall_Box(.09, .12, .04) rotate 90 * y translate <O_X + O_W / 2, 1.25, 2.2> }
  object { Bulkhead(<1, 1, 1>, 0) rotate 90 * y translate <O_X + O_W / 2, 2.5, 4.4> }
  cylinder { <O_X + O_W / 2 - .02, 2.5, 2.2>, <O_X + O_W / 2 - .02, 2.5, 4.35>, .012 texture { M_Steel } }
  object { Papers(3, .4, 81) translate <O_X + .2, .005, 3> }
})
Marker("hatchO", Hatch - <.6, .2, .55>, Hatch + <.6, .4, .55>)

Outside(<0, 0, 0>)
Kit_Finish()
