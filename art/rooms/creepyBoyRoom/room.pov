// The creepy-boy room: a child's bedroom gone cold. A boy-sized figure of papier-mache in pyjamas sits
// on a stool facing us, hands cupped in his lap round a piece of jigsaw, a cassette on the floor at his
// feet. An old television on the chest of drawers shows only snow; the ceiling bulb stutters. The
// constellation room's key lies on the rug.
#include "kit.inc"
#include "halls.inc"

#declare Width = 3.4;
#declare Depth = 4;
#declare Height = 2.6;
#declare Right = Width / 2;
#declare Left = -Width / 2;
#declare Dim = Kit_Listed("bulb", Hidden_Names);  // the flicker's dark phase: the bulb out

#declare Shell_Upper = M_Wallpaper(.4)
#declare Shell_Lower = M_Gloss(<.36, .42, .5>)
#declare Shell_Floor = M_Floor_Boards(<.32, .24, .17>, .12)
#declare Shell_Dado = .85;

#declare Boy = <.15, 0, 2.9>;

Camera("main", <0, 1.55, .3>, <0, 1.05, Depth>, 68)
Camera("boy", Boy + <0, 1.0, -1.2>, Boy + <0, .7, 0>, 54)

Outside(<.02, .02, .02>)
Scenery(Shell(Width, Depth, Height, box { <9, 9, 9>, <10, 10, 10> }))

// ---- light: the stuttering bulb (hidden for the dark phase), the television's snow always
Part("bulb", union {
  cylinder { <0, Height, 2>, <0, 2.05, 2>, .005 pigment { srgb .1 } }
  Lamp_Bulb(<0, 2.02, 2>, .7)
})
Fill_Light(<0, 2, .8>, <.45, .5, .6>, .7 - .25 * Dim)
Fill_Light(<.2, 1.4, 1.6>, <.4, .45, .6>, .35)
light_source { <Left + .7, 1.1, 3.4> srgb <.6, .7, .85> * .9 fade_distance .9 fade_power 2 }

// the chest of drawers and the television with its snow
Scenery(union {
  object { Chest_Of_Drawers(.9, .45, .8, <.4, .3, .22>, 0) rotate 30 * y translate <Left + .6, 0, 3.3> }
  union {
    box { <-.28, 0, -.22>, <.28, .42, .22> pigment { srgb <.22, .2, .18> } finish { specular .3 } }
    object { Glowing("snow.png", .42, .3, 1.1) translate <-.21, .06, -.2205> }
    rotate 30 * y translate <Left + .6, .8, 3.3>
  }
})
Marker("television", <Left + .2, .8, 3.0>, <Left + 1.0, 1.25, 3.6>)

// the bed, unmade, and a rug with the key
Scenery(union {
  object { Bed_Frame(1.8, .9, .35) translate <Right - .95, 0, 1.9> }
  object { Mattress(1.8, .9, .15) translate <Right - .95, .35, 1.9> }
  box { <-.9, 0, 1.2>, <.9, .006, 2.4> M_Carpet(<.35, .15, .12>, <.6, .5, .3>) }
})
Part("constellationRoomKey", union {
  torus { .018, .004 rotate 90 * x }
  box { <.015, -.003, -.002>, <.075, .003, .002> }
  box { <.055, -.016, -.002>, <.062, 0, .002> } box { <.068, -.012, -.002>, <.075, 0, .002> }
  texture { M_Brass } rotate 90 * x rotate 35 * y translate <-.45, .012, 3.0>
})

// ---- the boy: a papier-mache figure in striped pyjamas on a stool, head a little to one side
#declare Skin = texture { pigment { srgb <.78, .72, .62> } normal { bumps .2 scale .02 } finish { diffuse .8 } }
#declare Pyjamas = texture { pigment { gradient y colour_map { [0 srgb <.7, .72, .78>] [.5 srgb <.7, .72, .78>] [.5 srgb <.32, .38, .55>] [1 srgb <.32, .38, .55>] } scale .05 } finish { diffuse .8 } }
Scenery(union {
  cylinder { <0, 0, 0>, <0, .42, 0>, .18 M_Wood(<.35, .24, .15>) }
  union {
    cylinder { <0, .42, 0>, <0, .82, 0>, .13 texture { Pyjamas } }
    sphere { <0, .82, 0>, .13 texture { Pyjamas } }
    // legs forward, feet down
    cylinder { <-.07, .45, -.05>, <-.07, .45, -.32>, .05 texture { Pyjamas } }
    cylinder { <.07, .45, -.05>, <.07, .45, -.32>, .05 texture { Pyjamas } }
    cylinder { <-.07, .45, -.32>, <-.07, .05, -.34>, .045 texture { Pyjamas } }
    cylinder { <.07, .45, -.32>, <.07, .05, -.34>, .045 texture { Pyjamas } }
    // arms down to the hands cupped in the lap
    cylinder { <-.15, .8, 0>, <-.1, .55, -.2>, .04 texture { Pyjamas } }
    cylinder { <.15, .8, 0>, <.1, .55, -.2>, .04 texture { Pyjamas } }
    sphere { <-.06, .53, -.24>, .045 texture { Skin } }
    sphere { <.06, .53, -.24>, .045 texture { Skin } }
    // the head, tilted; two dark eyes, no mouth
    union {
      sphere { 0, .12 scale <1, 1.12, 1> texture { Skin } }
      sphere { <-.04, .02, -.105>, .014 pigment { srgb .02 } }
      sphere { <.04, .02, -.105>, .014 pigment { srgb .02 } }
      rotate 12 * z translate <0, 1.02, 0>
    }
    translate <0, 0, 0>
  }
  translate Boy
})
Marker("boyFigure", Boy + <-.25, 0, -.4>, Boy + <.25, 1.15, .2>)
// the fourth piece of the nursery's jigsaw: a square of its picture, as the other three are
Part("pieceFour", box { <-.035, -.004, -.035>, <.035, .004, .035>
  texture { pigment { image_map { png "jigsaw.png" interpolate 2 } scale <4, 3, 1> * .07 translate <-.19, -.14, 0> rotate 90 * x }
            finish { diffuse .8 specular .2 } }
  rotate -20 * x translate Boy + <0, .59, -.25> })
Part("tape", union {
  box { <-.05, 0, -.032>, <.05, .012, .032> pigment { srgb <.12, .12, .12> } }
  box { <-.035, .0121, -.018>, <.035, .0122, .018> pigment { srgb <.85, .82, .7> } }
  rotate 20 * y translate Boy + <.19, .505, -.12>  // on the end of the mattress beside him
})

Kit_Finish()
