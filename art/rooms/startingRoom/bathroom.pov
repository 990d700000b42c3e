// The bathroom off the starting room: cold tiles to shoulder height, one bare bulb, a frosted window
// over an iron bath. On the back wall a pedestal basin with a spotted mirror over it, its hot tap gone
// to a bare spindle; a wall cabinet beside it. We come in through the door behind the camera.
#include "kit.inc"

#declare Width = 2.3;
#declare Depth = 2.6;
#declare Height = 2.55;
#declare Right = Width / 2;
#declare Left = -Width / 2;

// The tiles: cold white glaze, Size metres to the picture's four by four.
#macro M_Bath_Tiles(Size)
  texture { Picture("bathTiles.png", Size) normal { granite .02 scale .2 }
            finish { diffuse .7 specular .45 roughness .006 reflection { .03 .08 } } }
#end

#declare Shell_Upper = M_Plaster(<.7, .72, .68>);
#declare Shell_Lower = M_Bath_Tiles(.6);
#declare Shell_Floor = texture { pigment { image_map { png "bathTiles.png" interpolate 2 } rotate 90 * x scale .36 }
                                 finish { diffuse .7 specular .2 roughness .02 } }
#declare Shell_Trim = M_Painted_Wood(<.5, .52, .48>);
#declare Shell_Dado = 1.5;

#declare Sink_X = -.2;
#declare Door_X = -.25;  #declare Door_W = .84;  #declare Door_H = 2.02;
#declare Window_Min = <Right, 1.72, Depth - 1.35>;  #declare Window_Max = <Right, 2.2, Depth - .75>;
#declare Mirror_Min = <Sink_X - .33, 1.2, Depth - .05>;  #declare Mirror_Max = <Sink_X + .33, 1.7, Depth - .042>;

Camera("bathroom", <-.1, 1.55, .12>, <.1, 1.05, Depth>, 72)
// level with the wall, so that the mirror is a true rectangle in the picture
Camera("sinkAndMirror", <Sink_X, 1.22, Depth - 1.7>, <Sink_X, 1.22, Depth>, 58)
Camera("mirror", <Sink_X, 1.45, Depth - .78>, <Sink_X, 1.45, Depth>, 58)

Outside(<.05, .06, .08>)

Scenery(
  Shell(Width, Depth, Height, union {
    object { Door_Opening(Door_W, Door_H) rotate 180 * y translate <Door_X + Door_W, 0, 0> }
    box { Window_Min - .1 * x, Window_Max + .3 * x }
  })
)

// ---- light: the bulb on its flex, cold; the moon through the frosted glass; a fill so nothing is black
Scenery(union {
  light_source { <0, 2.12, Depth - 1.15> srgb <.86, .92, .95> * .9
    area_light .05 * x, .05 * z, Kit_Area_Samples, Kit_Area_Samples adaptive 0 circular orient
    fade_distance 1.2 fade_power 2
    looks_like { sphere { 0, .03 pigment { srgb <1, .97, .9> } finish { emission 1.5 diffuse 0 } no_shadow no_radiosity } } }
  cylinder { <0, 2.15, Depth - 1.15>, <0, Height, Depth - 1.15>, .004 pigment { srgb .08 } }
  cylinder { <0, 2.145, Depth - 1.15>, <0, 2.19, Depth - 1.15>, .016 texture { M_Brass } }
})
Moonlight(<.3, 0, Depth - 1.1>, <-1, -1.1, .05>, .9)
Fill_Light(<-.3, 1.9, .6>, <.6, .66, .7>, .45)

// the frosted window, glowing a little with the night
Scenery(union {
  box { Window_Min + <.05, 0, 0>, Window_Max + <.07, 0, 0> pigment { srgbt <.55, .65, .8, .6> } finish { diffuse .3 emission .25 } }
  difference { box { Window_Min + <-.02, -.03, -.03>, Window_Max + <.02, .03, .03> } box { Window_Min + <-.1, 0, 0>, Window_Max + <.1, 0, 0> } }
  M_Enamel(<.6, .62, .58>)
})

// the door we came through, standing open on the dark
#declare Door_Paint = M_Enamel(<.46, .48, .42>)
Scenery(object { Door(Door_W, Door_H, -70, false) rotate 180 * y translate <Door_X + Door_W, 0, 0> })

// ---- the basin on its pedestal, against the back wall
#declare Basin_Centre = <Sink_X, .8, Depth - .25>;
Part("sink", union {
  difference {
    superellipsoid { <.35, .35> scale <.29, .09, .23> }
    superellipsoid { <.4, .4> scale <.24, .08, .17> translate <0, .07, -.015> }
    box { <-1, .075, -1>, <1, 1, 1> }
    translate Basin_Centre
  }
  cone { <Sink_X, 0, Depth - .2>, .1, <Sink_X, .73, Depth - .22>, .07 }
  // rust under the dripping spindle, and the plughole
  cylinder { Basin_Centre + <0, -.012, -.02>, Basin_Centre + <0, -.01, -.02>, .022 texture { M_Steel } }
  texture { M_Porcelain }
})
Scenery(disc { Basin_Centre + <-.05, -.009, -.04>, y, .05 pigment { srgbt <.45, .26, .1, .55> } })

// The taps stand on the basin's back: the cold one whole, the hot one gone to a bare spindle.
#declare Tap_Y = Basin_Centre.y + .075;
#declare Tap_Z = Depth - .07;
#declare Hot_Tap_At = <Sink_X - .13, Tap_Y, Tap_Z>;
#declare Cold_Tap_At = <Sink_X + .13, Tap_Y, Tap_Z>;
Part("coldWaterTap", object { Pillar_Tap(<.15, .3, .65>) rotate -8 * y translate Cold_Tap_At })
Part("hotWaterTap", object { Pillar_Tap(<.7, .15, .1>) rotate 8 * y translate Hot_Tap_At })
Scenery(union {
  cylinder { Hot_Tap_At, Hot_Tap_At + .03 * y, .008 texture { M_Brass } }
  cylinder { Hot_Tap_At, Hot_Tap_At + .004 * y, .017 texture { M_Steel } }
})
// water running from each spout into the basin
#declare Running_Water = texture {
  pigment { gradient y turbulence .6 scale .03 colour_map { [0 srgbt <.86, .92, .95, .35>] [.5 srgbt <.7, .8, .86, .6>] [1 srgbt <.86, .92, .95, .35>] } }
  finish { diffuse .4 specular .8 roughness .003 emission .12 }
}
#macro Stream(At)
  union {
    cylinder { At + <0, .051, -.075>, <At.x, Basin_Centre.y - .01, At.z - .085>, .0075 }
    sphere { <At.x, Basin_Centre.y - .005, At.z - .085>, .022 scale <1, .25, 1> }
    texture { Running_Water }
  }
#end
Part("hotWater", object { Stream(Hot_Tap_At + <-.011, 0, .001>) })
Part("coldWater", object { Stream(Cold_Tap_At + <.011, 0, .001>) })

// ---- the mirror: old silvering, spotted and gone dark at the edges, in a painted frame
Part("mirror", union {
  box { Mirror_Min, Mirror_Max
    texture { bozo turbulence .8 octaves 5 scale .09
      texture_map {
        [0 pigment { srgb <.72, .74, .72> } finish { diffuse .05 specular .9 roughness .002 reflection { .78 } }]
        [.78 pigment { srgb <.72, .74, .72> } finish { diffuse .05 specular .9 roughness .002 reflection { .74 } }]
        [.86 pigment { srgb <.24, .23, .2> } finish { diffuse .6 reflection { .12 } }]
        [1 pigment { srgb <.16, .15, .13> } finish { diffuse .6 }]
      } } }
  difference {
    box { Mirror_Min - <.035, .035, .008>, Mirror_Max + <.035, .035, .042> }
    box { Mirror_Min + <0, 0, -.1>, Mirror_Max + <0, 0, -.0045> }
    M_Painted_Wood(<.55, .58, .52>)
  }
})
Marker("mirrorGlass", Mirror_Min, Mirror_Max)
// a glass shelf under it with a tumbler and a worn-down brush
Scenery(union {
  box { <Sink_X - .22, 1.13, Depth - .13>, <Sink_X + .22, 1.14, Depth> texture { M_Glass } }
  difference { cylinder { <Sink_X + .12, 1.14, Depth - .06>, <Sink_X + .12, 1.23, Depth - .06>, .03 }
               cylinder { <Sink_X + .12, 1.145, Depth - .06>, <Sink_X + .12, 1.25, Depth - .06>, .026 } texture { M_Glass } }
  cylinder { <Sink_X + .115, 1.145, Depth - .06>, <Sink_X + .15, 1.29, Depth - .05>, .004 pigment { srgb <.5, .25, .2> } }
})

// ---- the wall cabinet left of the mirror, its paint flaking
Part("cabinet", union {
  box { <-1.02, 1.12, Depth - .17>, <-.6, 1.78, Depth> }
  box { <-1.0, 1.14, Depth - .178>, <-.62, 1.76, Depth - .17> }
  sphere { <-.66, 1.45, Depth - .186>, .012 texture { M_Brass } }
  M_Enamel(<.74, .74, .66>)
})

// ---- the bath along the right wall, on its iron feet, the shower over its far end
#declare Bath_Centre = <Right - .37, 0, Depth - .88>;
Part("bath", union {
  difference {
    superellipsoid { <.18, .22> scale <.36, .29, .86> }
    superellipsoid { <.25, .3> scale <.31, .27, .8> translate .1 * y }
    box { <-1, .25, -1>, <1, 1, 1> }
    translate Bath_Centre + .3 * y
    M_Enamel(<.8, .8, .76>)
  }
  #for (X, -1, 1, 2) #for (Z, -1, 1, 2)
    sphere { Bath_Centre + <X * .28, .045, Z * .7>, .045 scale <1, 1.2, 1> M_Enamel(<.2, .2, .18>) }
  #end #end
  // a rust stain from the taps to the plughole
  disc { Bath_Centre + <0, .07, .6>, y, .09 scale <1, 1, 2.5> translate <0, 0, -1.4> pigment { srgbt <.4, .22, .08, .5> } }
})
Part("shower", union {
  cylinder { <Right - .35, .62, Depth - .03>, <Right - .35, 1.95, Depth - .03>, .011 }
  cylinder { <Right - .35, 1.95, Depth - .03>, <Right - .35, 1.95, Depth - .22>, .011 }
  cone { <Right - .35, 1.95, Depth - .22>, .015, <Right - .35, 1.88, Depth - .26>, .05 }
  box { <Right - .5, .6, Depth - .05>, <Right - .2, .66, Depth - .02> }
  texture { M_Steel }
})
// the curtain rail and a mouldy curtain bunched at the far end
Scenery(union {
  cylinder { <Right - .74, 2.0, Depth - 1.72>, <Right - .74, 2.0, Depth>, .009 }
  cylinder { <Right - .74, 2.0, Depth - 1.72>, <Right, 2.0, Depth - 1.72>, .009 }
  texture { M_Steel }
})
Part("curtain", prism {
  linear_sweep .58, 1.98, 49,
  #for (I, 0, 23) <Right - .74 + .03 * sin(I * 1.3), Depth - .02 - I * .025>, #end
  #for (I, 23, 0, -1) <Right - .735 + .03 * sin(I * 1.3), Depth - .02 - I * .025>, #end
  <Right - .74, Depth - .02>
  texture { pigment { gradient y turbulence .3 colour_map { [0 srgb <.28, .3, .22>] [.3 srgb <.45, .5, .44>] [1 srgb <.55, .6, .56>] } scale 1.4 }
            finish { diffuse .8 } }
  texture { pigment { bozo turbulence .8 scale .06 colour_map { [0 srgbt <.1, .12, .06, 1>] [.6 srgbt <.1, .12, .06, 1>] [1 srgbt <.1, .12, .06, .3>] } } }
})

// ---- a towel rail on the left wall with a grey rag over it, a bucket under it
Scenery(union {
  cylinder { <Left + .07, 1.05, 1.0>, <Left + .07, 1.05, 1.6>, .01 texture { M_Steel } }
  box { <Left + .06, .6, 1.12>, <Left + .085, 1.06, 1.46> M_Fabric(<.48, .46, .42>) normal { wrinkles .6 scale <.1, .04, .1> } }
  difference { cone { <Left + .25, 0, 1.3>, .13, <Left + .25, .28, 1.3>, .16 } cone { <Left + .25, .01, 1.3>, .125, <Left + .25, .3, 1.3>, .155 } M_Enamel(<.45, .5, .56>) }
})
Marker("towel", <Left, .6, 1.0>, <Left + .1, 1.07, 1.6>)

// ---- the screwdriver, dropped on the floor by the bath
Part("screwdriver", union {
  cylinder { 0, .1 * x, .012 pigment { srgbt <.8, .5, .1, .25> } finish { specular .7 roughness .01 } }
  cylinder { .1 * x, .2 * x, .0035 texture { M_Steel } }
  box { <.2, -.0035, -.001>, <.215, .0035, .001> texture { M_Steel } }
  rotate -35 * y translate <.18, .012, Depth - .34>
})

Kit_Finish()
