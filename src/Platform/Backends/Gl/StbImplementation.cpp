// The one translation unit that compiles stb's implementations; other files of this folder include
// the headers alone. Add a library's implementation macro here rather than beside its first use.
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
// stb_truetype packs atlases with stb_rect_pack when it is present, so it comes first.
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
