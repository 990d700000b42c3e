// The creepy-boy room: a child's bedroom gone cold. A boy-sized figure of papier-mache in pyjamas sits
// on a stool facing us, hands cupped in his lap round a piece of jigsaw, a cassette on the floor at his
// feet. An old television on the chest of drawers shows only snow; the ceiling bulb stutters. The
// moon looks in through a window behind him, between curtains printed with ducks, and lays the
// window's cross on the rug. A rocking horse, a shelf of toys, blocks on the rug; the
// constellation room's key lies there too.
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

#declare Window_Low = <-.3, 1.1, Depth>;
#declare Window_High = <.6, 2.1, Depth>;
Outside(<.02, .025, .04>)
Scenery(Shell(Width, Depth, Height, box { Window_Low - .1 * z, Window_High + .3 * z }))

// ---- the window: four panes in a painted frame, the night beyond it, curtains half drawn
Scenery(union {
  #local W = Window_High.x - Window_Low.x;  #local H = Window_High.y - Window_Low.y;
  difference { box { <-.05, -.05, -.03>, <W + .05, H + .05, .02> } box { <0, 0, -.1>, <W, H, .1> } }
  box { <W / 2 - .02, 0, -.02>, <W / 2 + .02, H, .01> }
  box { <0, H / 2 - .02, -.02>, <W, H / 2 + .02, .01> }
  box { <-.1, -.08, -.16>, <W + .1, -.05, .02> }
  M_Painted_Wood(<.62, .6, .54>)
  translate Window_Low + .08 * z
})
Scenery(box { Window_Low + <0, 0, .09>, Window_High + <0, 0, .095> pigment { srgbt <.6, .65, .7, .85> } finish { diffuse .1 } no_shadow })
// what the glass shows: a night sky, paler low down, and the top of a bare tree against it
Scenery(union {
  box { <-4, -2, 0>, <4, 5, .1> pigment { gradient y colour_map { [0 srgb <.1, .13, .2>] [.45 srgb <.05, .07, .13>] [1 srgb <.02, .03, .06>] } scale 7 translate -2 * y }
    finish { emission .7 diffuse 0 } }
  #for (I, 0, 6) cylinder { <-.4 + I * .05, -2, -.1>, <-.8 + I * .35 + .1 * mod(I, 3), 1.6 + .4 * mod(I, 2), -.1>, .03 - I * .003 } #end
  cylinder { <-.5, -2, -.12>, <-.45, 1.2, -.12>, .12 }
  pigment { srgb .01 } no_shadow
  translate <.2, 1, Depth + 2.5>
})
light_source { <.15, 1.6, Depth> + vnormalize(<-.15, 1.1, 1>) * 30 srgb C_Moon_Blue * 1.4 parallel point_at <.15, 1.6, Depth> }
#declare Curtain = union {
  Drape(.42, 1.45, <.28, .3, .36>)
  // a faded print of ducks in rows
  #for (Y, .15, 1.4, .3) #for (X, .06, .4, .14) sphere { <X + .07 * mod(Y * 10, 2), Y, -.12>, .022 scale <1.4, 1, .4> pigment { srgb <.5, .46, .3> } } #end #end
}
Scenery(union {
  cylinder { <Window_Low.x - .45, 2.32, Depth - .08>, <Window_High.x + .45, 2.32, Depth - .08>, .012 texture { M_Brass } }
  object { Curtain translate <Window_Low.x - .4, .87, Depth - .02> }
  object { Curtain translate <Window_High.x - .12, .87, Depth - .02> }
})

// ---- light: the stuttering bulb (hidden for the dark phase), the television's snow always
Part("bulb", union {
  cylinder { <0, Height, 2>, <0, 2.05, 2>, .005 pigment { srgb .1 } }
  Lamp_Bulb(<0, 2.02, 2>, .32)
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
Marker("window", Window_Low - <.45, 0, 0>, Window_High + <.45, .25, 0>)
Marker("rockingHorse", <-.9, 0, Depth - .75>, <-.1, .95, Depth - .05>)
Marker("television", <Left + .2, .8, 3.0>, <Left + 1.0, 1.25, 3.6>)

// the bed, unmade, and a rug with the key
Scenery(union {
  object { Bed_Frame(1.8, .9, .35) translate <Right - .95, 0, 1.9> }
  object { Mattress(1.8, .9, .15) translate <Right - .95, .35, 1.9> }
  box { <-.9, 0, 1.2>, <.9, .006, 2.4> M_Carpet(<.35, .15, .12>, <.6, .5, .3>) }
  // a pillow at the head, and a blanket thrown back from it, trailing to the floor
  superellipsoid { <.4, .4> scale <.3, .06, .16> translate <Right - .95, .55, 2.12> M_Fabric(<.7, .7, .66>) normal { wrinkles .6 scale .08 } }
  union {
    box { <-.48, .5, 2.5>, <.48, .54, 3.72> }
    box { <-.48, .5, 2.42>, <.48, .57, 2.56> }
    box { <-.5, .08, 2.5>, <-.47, .54, 3.72> }
    M_Fabric(<.3, .36, .44>) normal { wrinkles .9 scale .1 }
    translate (Right - .95) * x
  }
})
#declare Block_Colours = array[3] { <.55, .15, .1>, <.15, .3, .5>, <.6, .5, .15> };
// toys: a rocking horse under the window, a shelf with a bear and books, blocks dropped on the rug
Scenery(union {
  object { Rocking_Horse() rotate -150 * y translate <-.5, 0, Depth - .4> }
  object { Shelf(.8, .2) rotate -90 * y translate <Left, 1.7, 3.25> }
  object { Books(3, 5) rotate 90 * y translate <Left + .12, 1.7, 3.05> }
  union {
    sphere { <0, .1, 0>, .09 } sphere { <0, .24, 0>, .065 }
    sphere { <-.045, .29, 0>, .025 } sphere { <.045, .29, 0>, .025 }
    sphere { <-.08, .13, -.03>, .035 } sphere { <.08, .13, -.03>, .035 }
    M_Fabric(<.45, .32, .2>) normal { granite .4 scale .01 }
    rotate 70 * y translate <Left + .1, 1.7, 3.45>
  }
  #for (I, 0, 5)
    box { -.025, .025 pigment { srgb Block_Colours[mod(I, 3)] } finish { specular .2 }
      rotate (I * 37) * y translate <-.2 + .11 * I - .05 * mod(I, 2), .025 + .05 * (I = 5), 1.6 + .09 * mod(I * 5, 4)> }
  #end
})
Part("constellationRoomKey", union {
  torus { .018, .004 rotate 90 * x }
  box { <.015, -.003, -.002>, <.075, .003, .002> }
  box { <.055, -.016, -.002>, <.062, 0, .002> } box { <.068, -.012, -.002>, <.075, 0, .002> }
  texture { M_Brass } rotate 90 * x rotate 35 * y translate <-.45, .012, 3.0>
})

// ---- the boy: a papier-mache figure in striped pyjamas on a stool, head a little to one side
// pasted strips of paper under a wash of flesh paint, the strips' edges catching the light
#declare Skin = texture {
  pigment { bozo turbulence .5 scale .03 colour_map { [0 srgb <.8, .74, .63>] [.6 srgb <.75, .69, .58>] [.85 srgb <.67, .63, .55>] [1 srgb <.56, .53, .48>] } }
  normal { crackle .3 scale .035 } finish { diffuse .8 specular .05 } }
#declare Pyjamas = texture { pigment { gradient y colour_map { [0 srgb <.7, .72, .78>] [.5 srgb <.7, .72, .78>] [.5 srgb <.32, .38, .55>] [1 srgb <.32, .38, .55>] } scale .05 } finish { diffuse .8 } }
Scenery(union {
  cylinder { <0, 0, 0>, <0, .42, 0>, .18 M_Wood(<.35, .24, .15>) }
  union {
    superellipsoid { <.7, .5> scale <.14, .22, .11> translate .62 * y texture { Pyjamas } }
    sphere { <0, .8, 0>, .125 scale <1.05, .7, .85> texture { Pyjamas } }
    cylinder { <0, .82, 0>, <0, .94, 0>, .045 texture { Skin } }
    // the jacket's collar band, its buttons and a breast pocket
    torus { .052, .014 scale <1, 1, .9> translate .855 * y pigment { srgb <.32, .38, .55> } finish { diffuse .8 } }
    #for (Y, .5, .8, .09) sphere { <0, Y, -.108>, .009 scale <1, 1, .5> pigment { srgb <.85, .82, .74> } finish { specular .3 } } #end
    box { <.04, .66, -.11>, <.1, .72, -.104> pigment { srgb <.32, .38, .55> } }
    // a patch sewn on one knee
    box { <-.03, -.004, -.04>, <.03, .004, .04> pigment { checker srgb <.5, .3, .2>, srgb <.35, .2, .14> scale .012 } translate <.07, .5, -.22> }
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
      // the seam where the two halves of the head were pasted together, ear to ear over the top
      torus { .12, .003 rotate 90 * x scale <1, 1.12, 1> pigment { srgb <.45, .4, .34> } }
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
  texture { pigment { image_map { png "jigsaw.png" interpolate 2 } scale <4, 3, 1> * .07 translate <-.175, -.105, 0> rotate 90 * x }
            finish { diffuse .8 specular .2 } }
  rotate -20 * x translate Boy + <0, .59, -.25> })
Part("tape", union {
  box { <-.05, 0, -.032>, <.05, .012, .032> pigment { srgb <.12, .12, .12> } }
  box { <-.035, .0121, -.018>, <.035, .0122, .018> pigment { srgb <.85, .82, .7> } }
  rotate 20 * y translate Boy + <.19, .545, -.12>  // on the blanket at the end of the bed beside him
})

Kit_Finish()
