/*
 * Draws the world through a given camera onto a software canvas and turns the image into PNG and
 * base64 text, reporting the first step that fails as an error result.
 */
#include "teachertools/mappe/pagina_stampa.h"

#include "engine/render/world_capture.h"
#include "engine/resources/rgba_image.h"
#include "shell/platform/text.h"

#ifdef NUBIO_HAVE_SDL_RENDER
#include "engine/render/sdl_entry.h"
#endif

namespace nubio {

Result<PaginaStampa> CatturaPagina(Engine& engine, const Camera& camera,
                                   const mappe::FormatoPagina& formato) {
    using R = Result<PaginaStampa>;
#ifdef NUBIO_HAVE_SDL_RENDER
    auto tela = create_software_canvas();
    if (!tela)
        return R::fail("no software renderer: " + tela.error());
    const Vec2 misura{float(formato.larghezza), float(formato.altezza)};
    // Text is measured by the same canvas that draws it, so layout and drawing agree.
    const DrawList lista = build_world_draw_list(engine, camera, misura, (*tela)->measurer());
    auto immagine = (*tela)->render(lista);
    if (!immagine)
        return R::fail("the page was not drawn: " + immagine.error());
    PaginaStampa pagina;
    pagina.png = encode_png_rgb(*immagine);
    // An empty string is how a failed encoding shows up here.
    if (pagina.png.empty())
        return R::fail("the page could not be encoded as PNG");
    pagina.base64 = base64_encode(pagina.png);
    return R::ok(std::move(pagina));
#else
    (void)engine;
    (void)camera;
    (void)formato;
    // Such a build still links, but every capture fails.
    return R::fail("built without the software renderer");
#endif
}

} // namespace nubio
