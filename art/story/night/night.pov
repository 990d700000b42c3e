// The night you wake into: a ward with one bed under a bare bulb, a tape recorder on the cabinet beside
// it, and the door ajar on a corridor that ends in a cold light. The opening looks round it; the
// flashbacks that come back to the recorder paint this same machine (story/flashbacks/recorderTop.svg).
// Its pictures are 4:3 frames, so this model has its own camera macro; nothing in it is a part, since no
// layout points into a story frame.
#include "kit.inc"

// A 4:3 camera that may lean (Roll, degrees clockwise), for a head still on the pillow.
#macro Frame_Camera(Name, Location, Look_At, Angle, Roll)
  #if (strcmp(Name, Camera_Name) = 0)
    #local Forward = vnormalize(Look_At - Location);
    camera { perspective location Location right x * 4/3 up y sky vaxis_rotate(y, Forward, Roll)
             angle Angle look_at Look_At }
    #declare Kit_Camera_Found = true;
  #end
#end

#declare Width = 3.4;
#declare Depth = 4.6;
#declare Height = 2.9;
#declare Left = -Width / 2;
#declare Right = Width / 2;
#declare Door_X = .25;  #declare Door_W = .9;  #declare Door_H = 2.08;
#declare Corridor_W = 2.1;
#declare Corridor_L = 13;

// lying on the pillow, looking past the blanket at the bulb and the door left ajar
Frame_Camera("wake", <-.95, .8, .45>, <-.05, 1.95, Depth>, 74, -11)
// the recorder on the cabinet, close, in the bulb's light
Frame_Camera("tape", <-.1, 1.0, 2.7>, <-.55, .68, 3.3>, 50, 4)
// standing in the doorway: the corridor runs away to one light at its end
Frame_Camera("corridor", <Door_X + Door_W / 2, 1.58, Depth + .45>, <Door_X + Door_W / 2 + .05, 1.35, Depth + Corridor_L>, 58, 0)

Outside(<.02, .03, .04>)

#declare Shell_Upper = M_Plaster(<.62, .64, .56>)
Scenery(Shell(Width, Depth, Height, union {
  object { Door_Opening(Door_W, Door_H) translate <Door_X, 0, Depth> }
}))

// ---- the corridor beyond the back wall, a long dark shell of its own
#declare Corridor_X = Door_X + Door_W / 2;
Scenery(object {
  #declare Shell_Upper = M_Wallpaper(.55)
  Shell(Corridor_W, Corridor_L, 2.7, union {
    object { Door_Opening(Door_W, Door_H) translate <-Door_W / 2, 0, -.1> }
  })
  translate <Corridor_X, 0, Depth + .15>
})
#declare Door_Paint = M_Enamel(C_Bottle_Green * 1.1)
Scenery(object { Door(Door_W, Door_H, -38, true) translate <Door_X, 0, Depth> })

// side doors along the corridor, all shut, their frames catching the end light
#for (I, 0, 3)
  #local Z = Depth + 2.2 + I * 2.6;
  #local Side = (mod(I, 2) = 0 ? -1 : 1);
  Scenery(object { Door(.85, 2.02, 0, (mod(I, 3) = 0)) rotate Side * 90 * y
    translate <Corridor_X + Side * Corridor_W / 2, 0, Z + (Side > 0 ? .85 : 0)> })
#end

// ---- lights: the bulb over the bed, a dead tube half-way, and the light at the corridor's end
#declare Bulb = <-.25, Height - .55, 2.6>;
Scenery(union {
  cylinder { Bulb, <Bulb.x, Height, Bulb.z>, .004 pigment { srgb .05 } }
  cylinder { Bulb + .05 * y, Bulb + .1 * y, .014 texture { M_Brass } }
})
Lamp_Bulb(Bulb, .5)
Scenery(object { Fluorescent_Tube(1.2, .08) rotate 90 * y translate <Corridor_X, 2.7, Depth + 5.5> })
Scenery(object { Fluorescent_Tube(1.4, 1) rotate 90 * y translate <Corridor_X, 2.7, Depth + Corridor_L - .6> })
light_source { <Corridor_X, 1.4, Depth + Corridor_L - .25> srgb <.75, .88, .95> * 2.2
  fade_distance 4 fade_power 2 area_light .8 * x, .8 * y, Kit_Area_Samples, Kit_Area_Samples adaptive 0 }
// the end wall glows, a window of frosted glass with the light behind it
Scenery(box { <Corridor_X - .45, .7, Depth + Corridor_L + .14>, <Corridor_X + .45, 2.1, Depth + Corridor_L + .16>
  pigment { srgb <.82, .92, .95> } finish { emission 1.1 diffuse 0 } })
Fill_Light(<-.4, 1.9, 1>, <.5, .58, .64>, .55)
Moonlight(<-.6, .6, 3>, <.6, -.7, .2>, .5)

// ---- the bed along the left wall, its head towards us, and the blanket pushed down
#declare Bed_X = Left + .55;
Scenery(object { Bed_Frame(1.95, .9, .42) translate <Bed_X, 0, .2> })
Scenery(object { Mattress(1.9, .86, .14) translate <Bed_X, .42, .22> })
Scenery(union {
  superellipsoid { <.3, .3> scale <.47, .07, .55> rotate <4, -3, -2> translate <Bed_X + .02, .63, 1.45>
    M_Fabric(<.36, .38, .36>) normal { wrinkles 1.4 scale <.12, .05, .22> } }
  superellipsoid { <.6, .7> scale <.3, .06, .17> rotate -6 * y translate <Bed_X, .62, .38> M_Fabric(<.76, .74, .66>) }
})

// ---- the cabinet beside the bed and the recorder on it: two reels, the tape between, a red eye
#declare Cab = <-.55, 0, 3.25>;
Scenery(object { Cabinet(.48, .42, .62) translate Cab })
#declare Reel = union {
  difference {
    cylinder { 0, .008 * y, .075 }
    #for (A, 0, 2) cylinder { -.01 * y, .02 * y, .022 translate .042 * x rotate A * 120 * y } #end
    cylinder { -.01 * y, .02 * y, .008 }
  }
  cylinder { .001 * y, .007 * y, .05 pigment { srgb <.12, .08, .06> } finish { specular .4 roughness .01 } }
  // a paper label on the hub, its date written in a hand you nearly know
  difference {
    cylinder { .0085 * y, .009 * y, .02 }
    cylinder { .0 * y, .02 * y, .008 }
    pigment { srgb <.82, .78, .64> } finish { diffuse .8 }
  }
  box { <-.014, .0091, .01>, <.012, .0094, .012> pigment { srgb <.2, .2, .3> } }
  texture { M_Steel }
}
Scenery(union {
  object { Rounded(<-.18, 0, -.13>, <.18, .08, .13>, .012) M_Enamel(<.58, .55, .46>) }
  box { <-.17, .079, -.12>, <.17, .081, .05> pigment { srgb .08 } finish { specular .2 } }
  object { Reel translate <-.085, .082, -.035> }
  object { Reel rotate 40 * y translate <.085, .082, -.035> }
  // the tape runs from reel to reel past the head
  box { <-.085, .086, .01>, <.085, .094, .012> pigment { srgb <.14, .09, .06> } }
  box { <-.03, .081, .05>, <.03, .105, .075> texture { M_Steel } }
  #for (I, 0, 4)
    box { <-.13 + I * .055, .081, .085>, <-.09 + I * .055, .095, .115> M_Enamel(<.2, .2, .18>) }
  #end
  sphere { <.15, .09, .1>, .007 pigment { srgb <1, .15, .08> } finish { emission 2 } }
  light_source { <.15, .1, .1> srgb <1, .2, .1> * .15 fade_distance .2 fade_power 2 }
  rotate 14 * y translate Cab + <0, .62, 0>
})
Scenery(union {
  object { Bottle(.18, <.3, .35, .26>) translate Cab + <.16, .62, .1> }
  object { Paper(.15, .2, 3, true) rotate 25 * y translate Cab + <-.14, .621, -.15> }
})

// ---- a chair by the bed, as if someone sat with you; a carton in the corner
Scenery(object { Chair() rotate 150 * y translate <.45, 0, 2.2> })
Scenery(object { Carton(.4, .32, .3) rotate -8 * y translate <Right - .35, 0, Depth - .4> })

Kit_Finish()
