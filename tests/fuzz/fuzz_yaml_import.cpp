// libFuzzer target: the configuration text reader. Any input is either refused with a reason, or gives
// an image whose exported text reads back to the very same image.

#include "core/formats/yaml_config.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray text(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const velor::YamlImport result = velor::ImportYaml(text);
    if (!result.image) {
        if (result.message.isEmpty()) {
            std::fputs("refused without a reason\n", stderr);
            std::abort();
        }
        return 0;
    }
    const velor::YamlImport again = velor::ImportYaml(velor::ExportYaml(*result.image));
    if (!again.image) {
        std::fprintf(stderr, "exported text refused: %s\n", again.ErrorText().toUtf8().constData());
        std::abort();
    }
    if (!(*again.image == *result.image)) {
        std::fputs("exported text reads back to another image\n", stderr);
        std::abort();
    }
    return 0;
}
