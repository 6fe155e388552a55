// The nodes of module m090, each under its home path. Their children tables say how else they can be reached.
#pragma once

#include "pq_setting_t415nqe.h"

namespace pq::veltrane::osk::t415nqe::m090 {

node_update update;

// clang-format off
namespace capture { node_update update; }
namespace capture::flash { node_update update; }
namespace capture::lcdflash { node_update update; }
namespace capture::panorama { node_update update; }
namespace capture::portraitmode { node_update update; }
namespace capture::standard { node_update update; }
namespace capture::standard::realityothers { node_update update; }
namespace capture::standard::realityothers::colorcheck { node_update update; }
namespace capture::standard::realityothers::landscape { node_update update; }
namespace capture::standard::realityothers::landscape::airawhdrp { node_update update; }
namespace capture::standard::realityothers::landscape::airawhdrpface { node_update update; }
namespace capture::standard::realityothers::landscape::airawhdrplite { node_update update; }
namespace capture::standard::realityothers::landscape::airawhdrpliteface { node_update update; }
namespace capture::standard::realityothers::landscape::airawhdrplitequard { node_update update; }
namespace capture::standard::realityothers::landscape::airawhdrplitequardface { node_update update; }
namespace capture::standard::realityothers::landscape::airawhdrpquard { node_update update; }
namespace capture::standard::realityothers::landscape::airawhdrpquardface { node_update update; }
namespace capture::standard::realityothers::landscape::airawpsf { node_update update; }
namespace capture::standard::realityothers::landscape::airawpsfface { node_update update; }
namespace capture::standard::realityothers::landscape::yuv { node_update update; }
namespace capture::standard::realityothers::moon { node_update update; }
namespace capture::standard::realityportrait { node_update update; }
namespace capture::standard::realityportrait::groupportrait { node_update update; }
namespace capture::standard::realityportrait::portrait { node_update update; }
namespace capture::supernight { node_update update; }
namespace capture::thirdparty { node_update update; }
namespace capture::thirdparty::greaterthan2k { node_update update; }
namespace capture::thirdparty::greaterthan2k::portrait3rd { node_update update; }
namespace capture::timelapse { node_update update; }

namespace preview { node_update update; }
namespace preview::faceauth { node_update update; }
namespace preview::flash { node_update update; }
namespace preview::lcdflash { node_update update; }
namespace preview::panorama { node_update update; }
namespace preview::portraitmode { node_update update; }
namespace preview::scanmode { node_update update; }
namespace preview::standard { node_update update; }
namespace preview::standard::realityothers { node_update update; }
namespace preview::standard::realityothers::colorcheck { node_update update; }
namespace preview::standard::realityothers::landscape { node_update update; }
namespace preview::standard::realityothers::landscape::yuv { node_update update; }
namespace preview::standard::realityothers::moon { node_update update; }
namespace preview::standard::realityportrait { node_update update; }
namespace preview::standard::realityportrait::groupportrait { node_update update; }
namespace preview::standard::realityportrait::portrait { node_update update; }
namespace preview::supernight { node_update update; }
namespace preview::thirdparty { node_update update; }
namespace preview::thirdparty::greaterthan2k { node_update update; }
namespace preview::thirdparty::greaterthan2k::portrait3rd { node_update update; }
namespace preview::thirdparty::portrait3rd { node_update update; }
namespace preview::timelapse { node_update update; }

namespace video { node_update update; }
namespace video::hdrvivid { node_update update; }
namespace video::hdrvivid::stagger2exp { node_update update; }
namespace video::hdrvivid::stagger2exp::portrait { node_update update; }
namespace video::hdrvivid::stagger2exp::tripod { node_update update; }
namespace video::hdrvivid::stagger2exp::tripodportrait { node_update update; }
namespace video::hdrvivid::stagger2exp::video4k { node_update update; }
namespace video::hdrvivid::stagger2exp::videoportrait4k { node_update update; }
namespace video::hdrvivid::standard { node_update update; }
namespace video::hdrvivid::standard::tripod { node_update update; }
namespace video::hdrvivid::standard::tripodportrait { node_update update; }
namespace video::hdrvivid::standard::video4k { node_update update; }
namespace video::hdrvivid::standard::videoportrait4k { node_update update; }
namespace video::standardvideo { node_update update; }
namespace video::standardvideo::colorcheck { node_update update; }
namespace video::standardvideo::dualvideo { node_update update; }
namespace video::standardvideo::remosiac { node_update update; }
namespace video::standardvideo::slowmotion { node_update update; }
namespace video::standardvideo::smartcamera { node_update update; }
namespace video::standardvideo::stagger2exp { node_update update; }
namespace video::standardvideo::stagger2exp::portrait { node_update update; }
namespace video::standardvideo::stagger2exp::video4k { node_update update; }
namespace video::standardvideo::stagger2exp::videoportrait4k { node_update update; }
namespace video::standardvideo::standard { node_update update; }
namespace video::standardvideo::standard::portrait { node_update update; }
namespace video::standardvideo::standard::tripod { node_update update; }
namespace video::standardvideo::standard::tripodportrait { node_update update; }
namespace video::standardvideo::standard::video4k { node_update update; }
namespace video::standardvideo::standard::videoportrait4k { node_update update; }
namespace video::standardvideo::superslowmotion { node_update update; }
namespace video::standardvideo::thirdparty { node_update update; }
namespace video::standardvideo::thirdparty::portrait3rd { node_update update; }
// clang-format on

}  // namespace pq::veltrane::osk::t415nqe::m090
