// The nodes of both modules, as one list that each module expands in its own namespace.
#pragma once

// Every node below a module node, by its home path. Both modules hold this tree, each in its own namespace:
// node(capture::flash) stands for m060::capture::flash and m090::capture::flash alike, so a line here needs a node in
// each module, and a node of one module alone has no line.
// clang-format off
#define PQ_MODULE_NODES(node) \
    node(capture) \
    node(capture::flash) \
    node(capture::lcdflash) \
    node(capture::panorama) \
    node(capture::portraitmode) \
    node(capture::standard) \
    node(capture::standard::realityothers) \
    node(capture::standard::realityothers::colorcheck) \
    node(capture::standard::realityothers::landscape) \
    node(capture::standard::realityothers::landscape::airawhdrp) \
    node(capture::standard::realityothers::landscape::airawhdrpface) \
    node(capture::standard::realityothers::landscape::airawhdrplite) \
    node(capture::standard::realityothers::landscape::airawhdrpliteface) \
    node(capture::standard::realityothers::landscape::airawhdrplitequard) \
    node(capture::standard::realityothers::landscape::airawhdrplitequardface) \
    node(capture::standard::realityothers::landscape::airawhdrpquard) \
    node(capture::standard::realityothers::landscape::airawhdrpquardface) \
    node(capture::standard::realityothers::landscape::airawpsf) \
    node(capture::standard::realityothers::landscape::airawpsfface) \
    node(capture::standard::realityothers::landscape::yuv) \
    node(capture::standard::realityothers::moon) \
    node(capture::standard::realityportrait) \
    node(capture::standard::realityportrait::groupportrait) \
    node(capture::standard::realityportrait::portrait) \
    node(capture::supernight) \
    node(capture::thirdparty) \
    node(capture::thirdparty::greaterthan2k) \
    node(capture::thirdparty::greaterthan2k::portrait3rd) \
    node(capture::timelapse) \
    node(preview) \
    node(preview::faceauth) \
    node(preview::flash) \
    node(preview::lcdflash) \
    node(preview::panorama) \
    node(preview::portraitmode) \
    node(preview::scanmode) \
    node(preview::standard) \
    node(preview::standard::realityothers) \
    node(preview::standard::realityothers::colorcheck) \
    node(preview::standard::realityothers::landscape) \
    node(preview::standard::realityothers::landscape::yuv) \
    node(preview::standard::realityothers::moon) \
    node(preview::standard::realityportrait) \
    node(preview::standard::realityportrait::groupportrait) \
    node(preview::standard::realityportrait::portrait) \
    node(preview::supernight) \
    node(preview::thirdparty) \
    node(preview::thirdparty::greaterthan2k) \
    node(preview::thirdparty::greaterthan2k::portrait3rd) \
    node(preview::thirdparty::portrait3rd) \
    node(preview::timelapse) \
    node(video) \
    node(video::hdrvivid) \
    node(video::hdrvivid::stagger2exp) \
    node(video::hdrvivid::stagger2exp::portrait) \
    node(video::hdrvivid::stagger2exp::tripod) \
    node(video::hdrvivid::stagger2exp::tripodportrait) \
    node(video::hdrvivid::stagger2exp::video4k) \
    node(video::hdrvivid::stagger2exp::videoportrait4k) \
    node(video::hdrvivid::standard) \
    node(video::hdrvivid::standard::tripod) \
    node(video::hdrvivid::standard::tripodportrait) \
    node(video::hdrvivid::standard::video4k) \
    node(video::hdrvivid::standard::videoportrait4k) \
    node(video::standardvideo) \
    node(video::standardvideo::colorcheck) \
    node(video::standardvideo::dualvideo) \
    node(video::standardvideo::remosiac) \
    node(video::standardvideo::slowmotion) \
    node(video::standardvideo::smartcamera) \
    node(video::standardvideo::stagger2exp) \
    node(video::standardvideo::stagger2exp::portrait) \
    node(video::standardvideo::stagger2exp::video4k) \
    node(video::standardvideo::stagger2exp::videoportrait4k) \
    node(video::standardvideo::standard) \
    node(video::standardvideo::standard::portrait) \
    node(video::standardvideo::standard::tripod) \
    node(video::standardvideo::standard::tripodportrait) \
    node(video::standardvideo::standard::video4k) \
    node(video::standardvideo::standard::videoportrait4k) \
    node(video::standardvideo::superslowmotion) \
    node(video::standardvideo::thirdparty) \
    node(video::standardvideo::thirdparty::portrait3rd)
// clang-format on
