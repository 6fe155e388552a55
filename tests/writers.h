// The nodes that write images, in the groups that the rows of footprints.cpp and the claims of footprint_test.cpp
// name: each group holds a node of both modules, or of one where the images of the modules differ.
#pragma once

#include "footprints.h"
#include "m060/nodes.h"
#include "m090/nodes.h"

namespace pq::test::writers {

namespace m060 = veltrane::osk::t415nqe::m060;
namespace m090 = veltrane::osk::t415nqe::m090;

#define BOTH(path) m060::path::update, m090::path::update
#define LEAF(key) BOTH(capture::standard::realityothers::landscape::key)

// clang-format off
inline const nodes module_nodes              = {m060::update, m090::update};
inline const nodes capture                   = {BOTH(capture)};
inline const nodes airawhdrp                 = {LEAF(airawhdrp)};
inline const nodes airawhdrplite             = {LEAF(airawhdrplite)};
inline const nodes face_leaves               = {LEAF(airawhdrpface), LEAF(airawhdrpliteface)};
inline const nodes capture_thirdparty        = {BOTH(capture::thirdparty)};
inline const nodes capture_portrait3rd       = {BOTH(capture::thirdparty::greaterthan2k::portrait3rd)};
inline const nodes preview                   = {BOTH(preview)};
inline const nodes faceauth                  = {BOTH(preview::faceauth)};
inline const nodes preview_thirdparty        = {BOTH(preview::thirdparty)};
inline const nodes greaterthan2k             = {BOTH(preview::thirdparty::greaterthan2k)};
inline const nodes still_portraits           = {BOTH(capture::standard::realityportrait),
                                                BOTH(preview::standard::realityportrait),
                                                BOTH(preview::thirdparty::portrait3rd),
                                                BOTH(preview::thirdparty::greaterthan2k::portrait3rd)};
inline const nodes hdrvivid                  = {BOTH(video::hdrvivid)};
inline const nodes hdrvivid_stagger2exp      = {BOTH(video::hdrvivid::stagger2exp)};
inline const nodes standardvideo             = {BOTH(video::standardvideo)};
inline const nodes dualvideo                 = {BOTH(video::standardvideo::dualvideo)};
inline const nodes standardvideo_stagger2exp = {BOTH(video::standardvideo::stagger2exp)};
inline const nodes video_thirdparty          = {BOTH(video::standardvideo::thirdparty)};
inline const nodes video_portraits           = {BOTH(video::standardvideo::standard::portrait),
                                                BOTH(video::standardvideo::thirdparty::portrait3rd)};
inline const nodes m060_stills               = {m060::capture::update, m060::preview::update};
inline const nodes m090_stills               = {m090::capture::update, m090::preview::update};
inline const nodes m060_videos               = {m060::video::hdrvivid::update, m060::video::standardvideo::update};
inline const nodes m090_videos               = {m090::video::hdrvivid::update, m090::video::standardvideo::update};
// clang-format on

#undef LEAF
#undef BOTH

}  // namespace pq::test::writers
