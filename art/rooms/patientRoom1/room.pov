// Patient room 2 by its door's plate: someone lived here longer than in ours. Walls once rose, faded
// to rust and cream; pale boards; the moon through a window over the bed and a bedside lamp still lit.
// A basin on the back wall with a hand mirror hung on the nail over it, a desk on the right with a
// brass token on it, a rocking chair with a blanket, and under the bed, of all things, two bananas.
#include "kit.inc"

#declare Width = 3.6;
#declare Depth = 4.3;
#declare Height = 2.8;
#declare Right = Width / 2;
#declare Left = -Width / 2;

#macro On_Right_Wall(Z) rotate 90 * y translate <Right, 0, Z> #end
#macro On_Left_Wall(Z) rotate -90 * y translate <Left, 0, Z> #end

#declare Window_Min = <-1.45, 1.5, Depth>;  #declare Window_Max = <-.65, 2.35, Depth>;
#declare Bed_X = Left + .52;  #declare Bed_Z = Depth - 2.0;  #declare Deck = .45;
#declare Basin_Centre = <.75, .82, Depth - .24>;
#declare Nail = <.75, 1.62, Depth>;
#declare Desk_Centre = <Right - .33, 0, 3.2>;
#declare Token_At = Desk_Centre + <-.12, .761, .05>;
#declare Banana1_At = <Bed_X + .02, 0, Bed_Z + .7>;
#declare Banana2_At = <Bed_X + .2, 0, Bed_Z + 1.15>;

Camera("main", <.25, 1.6, .25>, <-.05, 1.08, Depth>, 74)
Camera("bed", <.45, 1.5, Bed_Z - .3>, <Bed_X, .5, Bed_Z + 1.1>, 66)
Camera("desk", Desk_Centre + <-.62, 1.3, .05>, Desk_Centre + <-.05, .76, .05>, 60)
Camera("token", Token_At + <-.01, .12, 0>, Token_At + <0, 0, .0001>, 30)
Camera("sink", Basin_Centre + <0, .62, -.95>, Basin_Centre + <0, .25, 0>, 56)
// lying on the floor and looking under the bed
Camera("underBed", <Bed_X + .85, .13, Bed_Z + .9>, <Bed_X - .2, .115, Bed_Z + .95>, 64)
Camera("banana", Banana1_At + <.25, .2, -.02>, Banana1_At + <0, .02, 0>, 46)

Outside(<.08, .12, .24>)

#declare Shell_Upper = M_Wall_Paint(<.66, .5, .42>)
#declare Shell_Lower = M_Wall_Paint(<.42, .24, .16>)
#declare Shell_Floor = M_Floor_Boards(<.42, .36, .28>, .13)
#declare Shell_Ceiling = M_Plaster(<.7, .66, .58>)
#declare Shell_Trim = M_Painted_Wood(<.5, .42, .32>)
#declare Shell_Dado = .95;
Scenery(Shell(Width, Depth, Height, box { Window_Min - .1 * z, Window_Max + .4 * z }))

// ---- lights: the bedside lamp is the room's heart; the moon lays the window over the bed
#declare Cabinet_Place = <Bed_X + .02, 0, Depth - .25>;
Scenery(object { Cabinet(.42, .38, .6) translate <-.4, 0, Depth - .25> })
// Seen from the floor the lamp would light the boards under the bed like a stage: there its light is
// turned down to what reaches past the cabinet and the bed's head, and the room's own grey light comes
// in from the open side instead.
#declare Under_View = (strcmp(Camera_Name, "underBed") = 0);
#declare Lamp_Power = (Under_View ? .3 : .9);
Scenery(object { Desk_Lamp(Lamp_Power) rotate 160 * y translate <-.4, .6, Depth - .25> })
#if (Under_View)
  light_source { <Bed_X + 1.3, .7, Bed_Z + .8> srgb <.62, .66, .74> * .55 fade_distance 1.2 fade_power 2
    area_light <0, .4, 0>, <0, 0, .4>, Kit_Area_Samples, Kit_Area_Samples adaptive 1 jitter orient circular }
#end
Moonlight(<Bed_X, .6, Bed_Z + 1.2>, <.15, -.9, -1>, 1.6)
Fill_Light(<.3, 2.0, .6>, <.6, .6, .66>, .7)
Fill_Light(<.8, 1.6, 2.8>, <.7, .62, .55>, .45)
Fill_Light(Desk_Centre + <-.6, 1.3, .15>, <.74, .66, .54>, .55)
Fill_Light(<Bed_X + .7, .25, Bed_Z + .9>, <.6, .56, .5>, .06)
Fill_Light(Banana1_At + <.2, .3, -.1>, <.62, .58, .52>, .14)
Fill_Light(Basin_Centre + <-.1, .55, -.6>, <.72, .66, .56>, .42)
Fill_Light(Token_At + <0, .25, 0>, <.7, .64, .55>, .08)

// ---- the window: wired glass, a curtain hanging torn from its rail
Scenery(union {
  box { Window_Min + <0, 0, .05>, Window_Max + <0, 0, .06> texture { M_Glass } }
  #for (X, Window_Min.x + .1, Window_Max.x - .05, .13) cylinder { <X, Window_Min.y, Depth - .02>, <X, Window_Max.y, Depth - .02>, .01 } #end
  M_Enamel(<.25, .26, .24>)
})
Scenery(union {
  cylinder { <Window_Min.x - .2, Window_Max.y + .12, Depth - .05>, <Window_Max.x + .2, Window_Max.y + .12, Depth - .05>, .012 texture { M_Brass } }
  box { <0, 0, -.005>, <.32, 1.1, .005> rotate -4 * z translate <Window_Min.x - .18, Window_Max.y + .1 - 1.1, Depth - .07>
    M_Fabric(<.55, .25, .18>) normal { gradient x 1 scale .06 } }
  box { <0, 0, -.005>, <.28, .55, .005> rotate 18 * z translate <Window_Max.x - .12, Window_Max.y + .1 - .55, Depth - .08>
    M_Fabric(<.55, .25, .18>) normal { gradient x 1 scale .06 } }
})

// ---- the bed, blanket thrown back; the rocking chair at its foot
Part("bedFrame", object { Bed_Frame(1.95, .9, Deck) translate <Bed_X, 0, Bed_Z> })
Scenery(union {
  object { Mattress(1.9, .86, .14) translate <Bed_X, Deck, Bed_Z + .03> }
  superellipsoid { <.25, .2> scale <.46, .05, .45> rotate <3, -4, 2> translate <Bed_X + .03, Deck + .17, Bed_Z + .55>
    M_Fabric(<.22, .3, .26>) normal { wrinkles 1.2 scale <.1, .05, .3> } }
  superellipsoid { <.6, .7> scale <.3, .06, .17> rotate -6 * y translate <Bed_X, Deck + .19, Depth - .3> M_Fabric(<.78, .74, .66>) }
})
Scenery(union {
  object { Chair() }
  // rockers under its legs
  #for (X, -1, 1, 2) torus { .9, .012 clipped_by { box { <-1, -1, -.35>, <1, -.88, .35> } } rotate 90 * z translate <X * .18, .89, 0> M_Wood(<.36, .24, .14>) } #end
  superellipsoid { <.4, .3> scale <.22, .04, .2> rotate <10, 0, 6> translate <0, .5, .05> M_Fabric(<.5, .36, .2>) normal { wrinkles 1 scale .1 } }
  rotate 120 * y translate <-.05, 0, 2.95>
})

// ---- under the bed: dust, a slipper, a tin, and the two bananas
#macro Banana(Ripe)
  #local Skin = texture {
    pigment { bozo scale .006 colour_map { [0 srgb <.86, .72, .2> * (1 - .25 * Ripe)] [.7 srgb <.8, .64, .16> * (1 - .3 * Ripe)] [.72 srgb <.32, .2, .08>] [1 srgb <.26, .16, .06>] } }
    normal { gradient y .3 scale .01 } finish { diffuse .8 specular .15 roughness .04 } }
  union {
    sphere_sweep { cubic_spline 6,
      <-.1, .05, 0>, .006, <-.085, .03, 0>, .01, <-.04, .008, 0>, .018, <.03, .008, 0>, .019, <.08, .03, 0>, .011, <.1, .05, 0>, .006
      texture { Skin } scale <1, 1, 1> }
    cylinder { <-.085, .03, 0>, <-.105, .055, 0>, .005 pigment { srgb <.3, .24, .12> } }
    sphere { <.081, .031, 0>, .0095 pigment { srgb <.3, .2, .08> } }
    translate .012 * y
  }
#end
Part("banana1", object { Banana(1) rotate 25 * y translate Banana1_At })
Part("banana2", object { Banana(0) rotate -60 * y translate Banana2_At })
Scenery(union {
  object { Puddle(.4, 2) translate Banana1_At + <.1, 0, .1> pigment { srgbt <.5, .46, .4, .55> } }
  superellipsoid { <.5, .3> scale <.05, .025, .12> rotate -30 * y translate <Bed_X - .1, .025, Bed_Z + 1.5> M_Fabric(<.3, .34, .45>) }
  difference { cylinder { 0, .09 * y, .05 } cylinder { .01 * y, .1 * y, .046 } rotate 80 * z translate <Bed_X + .3, .05, Bed_Z + .5> M_Enamel(<.5, .45, .3>) }
  object { Papers(2, .15, 53) translate <Bed_X + .05, .001, Bed_Z + 1.55> }
})

// ---- what lying on the floor shows of the bed's underside: the link mesh the mattress lies on, hooked
// to the far rail by coil springs, its ticking sagging through, stuffing hanging down in wisps and
// webs strung below; the floor grey with years of dust, thickest towards the wall, dust gathered in
// drifts along the skirting, and the lamp's flex running from its socket under the bed to the lamp.
#declare Under_W = .43;   // half the bed's width, to its rails
Scenery(union {
  // the link mesh: wires crossing on the slant, with a coil spring at each end of a link along the rail
  intersection {
    union {
      #for (K, -2.2, 2.2, .05)
        cylinder { <-1, 0, K - 1>, <1, 0, K + 1>, .002 }
        cylinder { <-1, 0, K + 1>, <1, 0, K - 1>, .002 }
      #end
    }
    box { <-Under_W + .04, -.01, .06>, <Under_W - .04, .01, 1.9> }
    translate <0, Deck - .008, 0>
  }
  #for (Z, .08, 1.88, .05)
    sphere_sweep { linear_spline 13,
      #for (I, 0, 12)
        <-Under_W + .005 + I * .0029, Deck - .008 + .004 * sin(I * pi / 2), .004 * cos(I * pi / 2)>, .0012
      #end
      translate Z * z }
  #end
  texture { M_Steel } texture { pigment { bozo scale .02 colour_map { [0 srgbt <.3, .2, .1, .4>] [1 srgbt <.35, .3, .25, .8>] } } }
  translate <Bed_X, 0, Bed_Z>
})
// the mattress's ticking, bellied through the mesh between the rails, and stuffing pulled out of a tear
Scenery(union {
  superellipsoid { <.3, .3> scale <Under_W - .05, .03, .85> translate <0, Deck + .016, .98>
    M_Ticking(.55) texture { pigment { srgbt <.3, .27, .22, .5> } } }
  #for (I, 0, 4)
    #local S = seed(I * 11 + 5);
    sphere_sweep { b_spline 5,
      <0, 0, 0>, .008, <0, 0, 0>, .007, <.01 * rand(S), -.05 - .04 * rand(S), .02 * rand(S)>, .005,
      <.02 * rand(S), -.1 - .06 * rand(S), .01>, .002, <.02 * rand(S), -.12 - .07 * rand(S), .01>, .001
      translate <-.26 + .03 * I, Deck - .03, 1.35 + .05 * rand(S)>
      texture { pigment { srgb <.68, .64, .56> } normal { bumps 1 scale .004 } finish { diffuse .85 } } }
  #end
  translate <Bed_X, 0, Bed_Z>
})
// A cobweb: threads out from a hub and round it, strung in a sheet Size across.
#macro Cobweb(Size)
  polygon { 4, <-1, -1>, <1, -1>, <1, 1>, <-1, 1>
    texture { pigment { radial frequency 13 turbulence .08 colour_map { [0 srgbt <.8, .8, .76, .35>] [.025 srgbt 1] [.975 srgbt 1] [1 srgbt <.8, .8, .76, .35>] } } rotate 90 * x }
    texture { pigment { onion scale .1 turbulence .12 colour_map { [0 srgbt <.8, .8, .76, .5>] [.05 srgbt 1] [1 srgbt 1] } } }
    texture { pigment { spherical colour_map { [0 srgbt 1] [.15 srgbt <1, 1, 1, 1>] [.16 srgbt 1] [1 srgbt 1] } } }
    clipped_by { sphere { 0, 1 } }
    scale Size / 2 no_shadow
  }
#end
Scenery(union {
  // one in the angle of the far rail and the wall, facing us; one low among the stuffing
  object { Cobweb(.3) rotate 90 * y rotate 8 * x translate <Left + .09, .3, Bed_Z + 1.7> }
  object { Cobweb(.22) rotate 90 * y rotate -12 * z translate <Bed_X - .18, .32, Bed_Z + .45> }
  // loose threads from the mesh down to the floor
  #for (I, 0, 2)
    #local S = seed(I * 3 + 40);
    cylinder { <Bed_X - .3 + .1 * rand(S), Deck - .015, Bed_Z + .5 + .55 * I>, <Bed_X - .36 + .12 * rand(S), 0, Bed_Z + .52 + .55 * I + .05 * rand(S)>, .0003
      pigment { srgbt <.85, .85, .8, .6> } no_shadow }
  #end
})
// The floor's dust: a grey film, clear where we lie and thickening towards the wall, mottled.
#declare Dust_Noise = function { pattern { bozo turbulence .4 scale .06 } }
Scenery(box { <Left + .02, 0, Bed_Z - .3>, <Bed_X + Under_W + .45, .0008, Depth - .03>
  texture { pigment { function { min(1, max(0, (Bed_X + Under_W + .45 - x) / .7)) * (.55 + .45 * Dust_Noise(x, 0, z)) }
    colour_map { [0 srgbt <.5, .48, .45, .75>] [.4 srgbt <.48, .46, .43, .45>] [1 srgbt <.54, .52, .49, .18>] } }
    normal { granite .15 scale .01 } finish { diffuse .9 } }
})
// Dust drifted into soft grey lumps: along the skirting, by the bananas and the slipper.
#macro Dust_Bunny(Size, Seed)
  #local S = seed(Seed);
  blob { threshold .5
    #for (I, 0, 6)
      sphere { <(rand(S) - .5) * Size, Size * .15 * rand(S), (rand(S) - .5) * Size * 1.4>, Size * (.35 + .2 * rand(S)), 1 }
    #end
    scale <1, .6, 1>
    texture { pigment { granite scale .004 colour_map { [0 srgb <.42, .4, .37>] [1 srgb <.62, .6, .56>] } } normal { granite 1.2 scale .003 } finish { diffuse .9 } }
  }
#end
Scenery(union {
  object { Dust_Bunny(.05, 1) translate <Left + .05, 0, Bed_Z + .45> }
  object { Dust_Bunny(.035, 2) translate <Left + .06, 0, Bed_Z + .82> }
  object { Dust_Bunny(.06, 3) translate <Left + .07, 0, Bed_Z + 1.38> }
  object { Dust_Bunny(.03, 4) translate <Left + .25, 0, Bed_Z + 1.05> }
  object { Dust_Bunny(.04, 5) translate Banana2_At + <-.14, 0, .2> }
  object { Dust_Bunny(.028, 6) translate Banana1_At + <.2, 0, -.25> }
  object { Dust_Bunny(.032, 7) translate <Bed_X - .2, 0, Bed_Z + 1.75> }
  object { Dust_Bunny(.045, 8) translate <Bed_X - .1, 0, Bed_Z + .98> }
  object { Dust_Bunny(.025, 9) translate <Bed_X + .2, 0, Bed_Z + .75> }
  // a grey line of it along the top of the skirting
  box { <Left + .0005, .1402, Bed_Z - .1>, <Left + .0205, .1412, Depth - .02> texture { pigment { srgbt <.55, .53, .49, .35> } } }
})
// the lamp's socket on the skirting under the bed, its plug, and the flex run along the floor to the lamp
#declare Socket_At = <Left + .02, .075, Bed_Z + .95>;
Scenery(union {
  object { Rounded(<-.004, -.04, -.04>, <.006, .04, .04>, .004) texture { pigment { srgb <.2, .12, .07> } finish { specular .35 roughness .02 } } }
  object { Rounded(<.006, -.02, -.02>, <.034, .02, .02>, .005) texture { pigment { srgb <.16, .1, .06> } finish { specular .3 roughness .02 } } }
  translate Socket_At
})
Scenery(sphere_sweep { b_spline 7,
  Socket_At + <.03, 0, 0>, .004, Socket_At + <.05, -.03, 0>, .004, Socket_At + <.07, -.07, .08>, .004,
  <Left + .1, .004, Bed_Z + 1.4>, .004, <Left + .16, .004, Bed_Z + 1.75>, .004, <-.5, .004, Depth - .2>, .004, <-.4, .3, Depth - .25>, .004
  texture { pigment { srgb <.18, .13, .09> } normal { wrinkles .3 scale .003 } finish { diffuse .7 specular .15 roughness .03 } }
})
// a bottle of pills knocked over at the bed's edge, its pills strewn; a sheet screwed up into a ball
Scenery(union {
  union {
    difference { cylinder { 0, .075 * y, .019 } cylinder { .003 * y, .08 * y, .016 } }
    cylinder { .075 * y, .09 * y, .021 texture { pigment { srgb <.82, .8, .74> } finish { specular .3 roughness .02 } } }
    cylinder { .02 * y, .06 * y, .0195 texture { pigment { srgb <.86, .82, .7> } finish { diffuse .85 } } }
    texture { pigment { srgbt <.36, .17, .04, .35> } finish { specular .7 roughness .005 reflection { .04 .12 } } }
    scale .75 rotate 88 * z rotate 55 * y translate <Bed_X + .36, .016, Bed_Z + 1.02>
  }
  #for (I, 0, 8)
    #local S = seed(I * 5 + 70);
    sphere { 0, .005 scale <1, .45, 1> translate <Bed_X + .3 - .12 * rand(S), .0023, Bed_Z + .94 - .14 * rand(S) + .12 * rand(S)>
      texture { pigment { srgb <.86, .84, .8> } finish { diffuse .8 specular .1 } } }
  #end
  object { Dust_Bunny(.045, 12) scale <1, 1.6, 1> texture { pigment { srgb <.74, .71, .64> } normal { wrinkles 1.5 scale .012 } finish { diffuse .85 } }
    translate <Bed_X + .3, .0, Bed_Z + 1.3> }
})
// a tumbler rolled under there once, and a comb
Scenery(union {
  difference { cone { 0, .03, .09 * y, .035 } cone { .004 * y, .026, .1 * y, .031 } texture { M_Glass } rotate 90 * z rotate 30 * y translate <Bed_X - .12, .032, Bed_Z + 1.25> }
  union {
    box { <-.06, 0, -.006>, <.06, .004, .0> }
    #for (X, -.057, .057, .005) box { <X, 0, 0>, <X + .0025, .003, .014> } #end
    pigment { srgb <.1, .08, .06> } finish { specular .4 roughness .02 }
    rotate 70 * y translate <Bed_X - .3, 0, Bed_Z + .7>
  }
})

// ---- the basin on the back wall, its hot tap seized on its spindle (the one the starting room lacks);
// the hand mirror on the nail above
Scenery(union {
  difference {
    superellipsoid { <.35, .35> scale <.26, .085, .21> }
    superellipsoid { <.4, .4> scale <.21, .075, .15> translate <0, .065, -.015> }
    box { <-1, .07, -1>, <1, 1, 1> }
    translate Basin_Centre
  }
  // brackets under it instead of a pedestal, and its waste pipe
  #for (S, -1, 1, 2) box { <S * .15 - .01, Basin_Centre.y - .25, Depth - .2>, <S * .15 + .01, Basin_Centre.y - .08, Depth> texture { M_Steel } } #end
  cylinder { Basin_Centre - .08 * y, <Basin_Centre.x, .0, Depth - .05>, .02 texture { M_Steel } }
  texture { M_Porcelain }
})
Scenery(disc { Basin_Centre + <.02, -.008, -.03>, y, .06 pigment { srgbt <.45, .26, .1, .5> } })
#declare Tap_At = Basin_Centre + <-.1, .07, .17>;
Part("tap", object { Pillar_Tap(<.7, .15, .1>) rotate 10 * y translate Tap_At })
Scenery(union {
  // the cold side's tap is gone: a rusted spindle only
  cylinder { Basin_Centre + <.1, .07, .17>, Basin_Centre + <.1, .1, .17>, .008 texture { M_Brass } }
  cylinder { Basin_Centre + <.1, .07, .17>, Basin_Centre + <.1, .074, .17>, .017 texture { M_Steel } }
  // rust run down from the seized tap
  box { Tap_At + <-.02, -.005, -.03>, Tap_At + <.02, .0, .02> pigment { srgbt <.4, .2, .06, .4> } }
})
// a pale oval where a wall mirror hung once, dust gathered dark round its edge, the holes of the
// three clips that held it, and the nail that the hand mirror hangs from
Scenery(union {
  cylinder { 0, -.02 * z, .32 scale <.75, 1, 1> translate <Nail.x, Nail.y - .3, Depth - .0005>
    pigment { bozo scale .09 colour_map { [0 srgbt <.85, .78, .66, .6>] [1 srgbt <.78, .7, .58, .7>] } } no_shadow }
  difference {
    cylinder { 0, -.02 * z, .338 }
    cylinder { .01 * z, -.03 * z, .318 }
    scale <.75, 1, 1> translate <Nail.x, Nail.y - .3, Depth - .0002>
    pigment { srgbt <.16, .1, .07, .45> } no_shadow
  }
  #for (A, 90, 330, 120)
    cylinder { 0, -.003 * z, .006 translate <.32 * .75 * cos(radians(A)) + .012 * cos(radians(A)), .32 * sin(radians(A)), 0>
      translate <Nail.x, Nail.y - .3, Depth - .0006> pigment { srgb .04 } no_shadow }
  #end
  cylinder { Nail, Nail - .035 * z, .003 texture { M_Steel } }
})
// what was left at the basin: a dry cake of soap on its back rim, the plug lying in the bowl on its
// chain, and on a glass shelf to the right a tooth mug with a worn brush and a comb
Scenery(union {
  superellipsoid { <.4, .4> scale <.04, .012, .028> rotate 15 * y translate Basin_Centre + <-.2, .082, .17> pigment { srgb <.74, .68, .48> } finish { diffuse .8 specular .1 } }
  cylinder { Basin_Centre + <.05, -.009, -.03>, Basin_Centre + <.05, .0, -.03>, .024 texture { M_Black_Rubber } }
  #for (I, 0, 13)
    #local T = I / 13;
    torus { .004, .0012 rotate <90, 40 * I, 0>
      translate Basin_Centre + <.1 - .05 * T, .07 - .08 * T + .035 * sin(T * pi), .17 - .2 * T> texture { M_Steel } }
  #end
})
#declare Shelf_At = <1.11, 1.1, Depth>;
Scenery(union {
  box { <-.13, 0, -.12>, <.13, .008, 0> texture { M_Glass } }
  #for (S, -1, 1, 2) box { <S * .1 - .006, -.05, -.1>, <S * .1 + .006, 0, 0> texture { M_Steel } } #end
  difference {
    cylinder { <-.05, .008, -.06>, <-.05, .11, -.06>, .03 }
    cylinder { <-.05, .016, -.06>, <-.05, .12, -.06>, .026 }
    texture { pigment { srgb <.42, .55, .5> } finish { specular .4 roughness .02 } }
  }
  cylinder { <-.055, .02, -.062>, <-.03, .17, -.05>, .004 pigment { srgb <.7, .25, .2> } }
  box { <-.034, .16, -.056>, <-.022, .19, -.044> rotate 0 pigment { srgb <.82, .8, .72> } }
  box { <.02, .008, -.08>, <.11, .013, -.06> rotate -8 * y pigment { srgb <.12, .1, .08> } finish { specular .3 } }
  translate Shelf_At
})
Part("mirror", union {
  // the round hand mirror, hung by the brass loop at its top, glass to the room
  difference {
    cylinder { <0, 0, -.012>, <0, 0, 0>, .1 }
    cylinder { <0, 0, -.02>, <0, 0, -.008>, .085 }
    texture { pigment { srgb <.45, .16, .1> } finish { specular .5 roughness .02 } }
  }
  torus { .087, .004 rotate 90 * x translate -.01 * z texture { M_Brass } }
  cylinder { <0, 0, -.0095>, <0, 0, -.009>, .086 texture { pigment { srgb <.5, .52, .5> } finish { diffuse .1 specular .9 roughness .002 reflection .6 } } }
  torus { .011, .003 rotate 90 * x translate <0, .108, -.006> texture { M_Brass } }
  translate Nail + <0, -.118, -.006>
})

// ---- the desk on the right: the token on it, a cup, a book; a shelf over it
Scenery(object { Desk(1.2, .6, .76) rotate 90 * y translate Desk_Centre })
Part("token", union {
  cylinder { 0, .004 * y, .0225
    texture { pigment { image_map { png "token.png" interpolate 2 } rotate 90 * x scale .045 translate <-.0225, 0, -.0225> }
              finish { diffuse .5 metallic .8 specular .6 roughness .02 } } }
  rotate 90 * y translate Token_At
})
Scenery(union {
  object { Papers(3, .1, 77) translate Desk_Centre + <.05, .761, -.3> }
  object { Books(2, 19) rotate 80 * y translate Desk_Centre + <.05, .761, .42> }
  difference { cylinder { 0, .09 * y, .038 } cylinder { .008 * y, .1 * y, .033 } translate Desk_Centre + <.12, .761, .2>
    texture { pigment { srgb <.3, .4, .36> } finish { specular .4 roughness .01 } } }
  cylinder { <0, 0, 0>, <.16, 0, 0>, .0035 rotate 40 * y translate Token_At + <.05, .002, -.12> pigment { srgb <.2, .35, .25> } }
  object { Shelf(.9, .22) rotate 90 * y translate <Right, 1.55, Desk_Centre.z> }
  object { Books(3, 23) rotate 90 * y translate <Right - .12, 1.55, Desk_Centre.z - .1> }
  object { Bottle(.2, <.35, .3, .15>) translate <Right - .1, 1.55, Desk_Centre.z + .3> }
})
// what the one who lived here kept at hand: a spoon left in the mug, folded spectacles, a candle burnt
// to a stub in its saucer, a box of matches, a photograph laid face down, and days counted into the
// desk's edge with the point of something
Scenery(union {
  cylinder { <0, 0, 0>, <0, .13, 0>, .0035 rotate <-12, 0, 18> translate Desk_Centre + <.12, .769, .2> texture { M_Steel } }
  union {
    #for (S, -1, 1, 2)
      torus { .017, .0018 scale <1, 1, .8> translate <0, .004, S * .021> }
    #end
    cylinder { <0, .004, -.005>, <0, .004, .005>, .0015 }
    cylinder { <-.005, .004, -.038>, <-.085, .003, -.034>, .0014 }
    cylinder { <-.005, .004, .038>, <-.083, .003, .03>, .0014 }
    texture { pigment { srgb <.08, .07, .06> } finish { specular .5 roughness .01 } }
    rotate 200 * y translate Desk_Centre + <.04, .761, .1>
  }
  union {
    cylinder { 0, .006 * y, .05 pigment { srgb <.78, .76, .7> } finish { specular .4 roughness .01 } }
    cylinder { .006 * y, .035 * y, .017 pigment { srgb <.86, .82, .68> } finish { diffuse .8 } }
    cylinder { .035 * y, .045 * y, .0012 pigment { srgb .05 } }
    translate Desk_Centre + <.22, .761, -.02>
  }
  union {
    box { <0, 0, 0>, <.05, .015, .035> pigment { srgb <.55, .2, .12> } }
    cylinder { <.055, .003, .01>, <.09, .003, .03>, .0012 pigment { srgb <.75, .7, .55> } }
    sphere { <.09, .003, .03>, .0025 pigment { srgb .05 } }
    rotate 20 * y translate Desk_Centre + <-.22, .761, -.24>
  }
  box { <0, 0, 0>, <.1, .006, .14> rotate -14 * y translate Desk_Centre + <-.26, .761, .22> texture { pigment { srgb <.56, .5, .4> } finish { diffuse .8 } } }
  #for (I, 0, 11)
    box { <-.001, -.0004, 0>, <.001, .0003, .028> rotate 8 * x translate Desk_Centre + <-.285, .761, .09 + I * .009 + (mod(I, 5) = 4 ? .006 : 0)>
      pigment { srgb <.12, .07, .04> } }
  #end
})

// ---- a rag rug by the bed, a carton of clothes by the door
Scenery(union {
  box { <-.45, 0, -.32>, <.45, .006, .32> rotate 8 * y translate <Bed_X + .95, 0, Bed_Z - .25>
    texture { pigment { gradient x colour_map { [0 srgb <.4, .25, .18>] [.3 srgb <.3, .34, .3>] [.6 srgb <.5, .4, .25>] [1 srgb <.4, .25, .18>] } scale .12 } normal { bumps .4 scale .01 } finish { diffuse .8 } } }
  object { Carton(.45, .38, .32) rotate -20 * y translate <Right - .4, 0, .9> }
})

Marker("desk", Desk_Centre + <-.32, 0, -.6>, Desk_Centre + <.32, .8, .6>)
Marker("sink", Basin_Centre + <-.27, -.82, -.22>, Basin_Centre + <.27, .1, .24>)
Marker("bed", <Bed_X - .47, 0, Bed_Z>, <Bed_X + .47, Deck + .55, Depth>)
Marker("underBed", <Bed_X - .45, 0, Bed_Z + .2>, <Bed_X + .45, Deck - .03, Depth - .2>)
Marker("window", Window_Min, Window_Max)
Marker("rockingChair", <-.4, 0, 2.6>, <.3, .95, 3.3>)
Marker("lamp", <-.55, .6, Depth - .42>, <-.25, 1.05, Depth - .1>)

Kit_Finish()
