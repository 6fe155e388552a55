// Every image of the library, by parameter block. This is all that a scene node sees of the tuning.
//
// An image is named for the first scene that writes it, and for its module if the two modules differ there;
// `video` serves hdrvivid and standardvideo alike. blockN.h holds a block's layout and default, blockN.cpp its images.
#pragma once

#include "image.h"

namespace pq {

// clang-format off
namespace block0  { extern const image module_node, capture, capture_portrait3rd, realityportrait, faceauth, video,
                                       video_portrait, hdrvivid_stagger2exp, standardvideo_stagger2exp; }
namespace block4  { extern const image preview, video; }
namespace block6  { extern const image module_node, m060_capture, m090_capture, standardvideo; }
namespace block13 { extern const image m060_capture, m090_capture, m060_video, m090_video, stagger2exp; }
namespace block14 { extern const image module_node, m060_modes, faceauth; }
namespace block15 { extern const image thirdparty, hdrvivid, hdrvivid_stagger2exp, standardvideo; }
namespace block16 { extern const image off, standardvideo; }
namespace block19 { extern const image capture, preview, preview_thirdparty, greaterthan2k, hdrvivid, standardvideo,
                                       dualvideo, video_thirdparty; }
namespace block23 { extern const image preview, video; }
namespace block26 { extern const image capture, realityportrait, video_portrait; }
namespace block27 { extern const image m090_preview; }
namespace block28 { extern const image preview; }
namespace block29 { extern const image preview; }
namespace block30 { extern const image video; }
namespace block31 { extern const image off; }
namespace block37 { extern const image stagger2exp; }
namespace block38 { extern const image stagger2exp; }
namespace block40 { extern const image preview, video; }
namespace block43 { extern const image m060_capture, m060_standardvideo, m090_standardvideo; }
namespace block44 { extern const image preview, video; }
namespace block46 { extern const image off, thirdparty, standardvideo; }
namespace block47 { extern const image video; }
namespace block51 { extern const image capture, preview, preview_thirdparty, greaterthan2k, hdrvivid, standardvideo,
                                       dualvideo, video_thirdparty; }
namespace block52 { extern const image capture, preview, preview_thirdparty, hdrvivid, standardvideo,
                                       video_thirdparty; }
namespace block54 { extern const image module_node, m060_modes, m090_capture, m090_preview_thirdparty, m090_hdrvivid,
                                       m090_standardvideo, m090_video_thirdparty; }
namespace block57 { extern const image capture, airawhdrp, airawhdrpface, preview, preview_thirdparty, greaterthan2k,
                                       video, video_thirdparty; }
namespace block62 { extern const image preview, preview_thirdparty, video, video_thirdparty; }
namespace block65 { extern const image capture, landscape, preview, video; }
namespace block67 { extern const image hdrvivid, standardvideo; }
// clang-format on

}  // namespace pq
