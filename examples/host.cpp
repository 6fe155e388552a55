// A minimal host: loads the library, resolves one scene, and says how far its record is from the default one.
//
//     pq_host LIBRARY [MODULE [SCENE]]
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "PqSettingPlatform.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: pq_host LIBRARY [MODULE [SCENE]]\n");
        return EXIT_FAILURE;
    }
    const char* const module_name = argc > 2 ? argv[2] : "m060";
    const char* const scene = argc > 3 ? argv[3] : "capture_standard_realityothers_landscape_airawhdrp";

    void* const library = dlopen(argv[1], RTLD_NOW);
    void* const symbol = library != nullptr ? dlsym(library, "getPqSetting") : nullptr;
    if (symbol == nullptr) {
        std::fprintf(stderr, "pq_host: cannot load the library: %s\n", dlerror());
        return EXIT_FAILURE;
    }
    const auto get_setting = reinterpret_cast<decltype(&getPqSetting)>(symbol);

    const auto record = std::make_unique<chromatix_params>();
    const auto defaults = std::make_unique<chromatix_params>();
    char name[pqsetting_size];
    char root_name[pqsetting_size];
    // The second request names no module, and so receives the default record.
    if (get_setting(scene, name, module_name, record.get(), sizeof *record) != 0 ||
        get_setting("", root_name, "", defaults.get(), sizeof *defaults) != 0) {
        std::fprintf(stderr,
                     "pq_host: the library refused the request; module and scene may have 255 characters each\n");
        return EXIT_FAILURE;
    }

    std::size_t differing = 0;
    for (std::size_t offset = 0; offset < chromatix_params_size; ++offset) {
        differing += record->bytes[offset] != defaults->bytes[offset] ? 1 : 0;
    }
    std::printf("setting: %s\n%zu of %zu bytes differ from the default record\n", name, differing,
                chromatix_params_size);
    dlclose(library);
    return EXIT_SUCCESS;
}
