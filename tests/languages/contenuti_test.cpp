// The content of the picture-word games on disk: every word of every list resolves to a real picture in its
// folder and to a real clip, by its exact (NFC) name, and the folders hold nothing else; a word without its
// picture would show the labelled placeholder, which names the answer.
#include "engine/resources/resource_manager.h"
#include "languages/regole_lingue.h"
#include "languages/varianti_lingue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace nubio::lingue {
namespace {

// Precomposed letters only: no combining diacritic (U+0300..U+036F, bytes CC 80 to CD AF in UTF-8), which a
// decomposed "é" would carry and which a file name written precomposed would not match.
bool Precomposta(const std::string& w) {
    for (size_t i = 0; i + 1 < w.size(); ++i) {
        const auto a = static_cast<unsigned char>(w[i]), b = static_cast<unsigned char>(w[i + 1]);
        if ((a == 0xCC && b >= 0x80) || (a == 0xCD && b <= 0xAF))
            return false;
    }
    return true;
}

ResourceManager& Risorse() {
    static ResourceManager r{NUBIO_ASSETS_ROOT};
    return r;
}

std::set<std::string> Nomi(ResourceKind tipo, const std::string& cartella) {
    const std::vector<std::string> v = Risorse().list(tipo, cartella);
    return {v.begin(), v.end()};
}

TEST(ContenutiLingue, EveryWordHasItsPictureInItsFolderAndNothingElseIsThere) {
    for (const VarianteLingua* v : Varianti()) {
        size_t immagini = 0;
        for (const Categoria& c : v->tabella->categorie)
            for (const ListaParole& l : c.liste) {
                const std::string cartella = v->radiceImmagini + l.cartella + "/";
                for (const std::string& w : l.parole) {
                    const ResourceFile f = Risorse().resolve(ResourceKind::Image, cartella + w);
                    EXPECT_TRUE(f.ok() && !f.missing)
                        << v->lingua << ": no picture for '" << w << "' in " << l.cartella << " " << f.error;
                    ++immagini;
                }
                EXPECT_EQ(Nomi(ResourceKind::Image, cartella),
                          std::set<std::string>(l.parole.begin(), l.parole.end()))
                    << v->lingua << " " << l.cartella;
            }
        EXPECT_GT(immagini, 270u);
    }
}

TEST(ContenutiLingue, EveryDistinctWordHasOneClipInTheLanguagesFolder) {
    struct Caso {
        const VarianteLingua* v;
        size_t clip;
    };
    for (const Caso& c :
         {Caso{&VarianteInglese(), 363}, Caso{&VarianteFrancese(), 290}, Caso{&VarianteSpagnolo(), 269}}) {
        const std::vector<std::string> parole = ParoleDistinte(*c.v->tabella);
        EXPECT_EQ(parole.size(), c.clip);
        for (const std::string& w : parole) {
            const ResourceFile f = Risorse().resolve(ResourceKind::Sound, c.v->cartellaClip + w);
            EXPECT_TRUE(f.ok() && !f.missing) << c.v->lingua << ": no clip for '" << w << "'";
            if (f.ok() && !f.missing)
                EXPECT_GT(std::filesystem::file_size(f.path), 2000u) << w << " is too short to be spoken";
        }
        EXPECT_EQ(Nomi(ResourceKind::Sound, c.v->cartellaClip),
                  std::set<std::string>(parole.begin(), parole.end()));
    }
}

TEST(ContenutiLingue, NamesWithSpacesHyphensApostrophesAndAccentsResolve) {
    struct Caso {
        const VarianteLingua* v;
        std::string cartella, parola;
    };
    const std::vector<Caso> casi{
        {&VarianteFrancese(), "Cibo", "Jus d'orange"},
        {&VarianteFrancese(), "Numeri", "Quatre-vingt-dix-neuf"},
        {&VarianteFrancese(), "Oggetti scolastici", "Sac à dos"},
        {&VarianteSpagnolo(), "Cibo medie", "Zumo de naranja"},
        {&VarianteSpagnolo(), "Animali", "Delfín"},
        {&VarianteSpagnolo(), "Oggetti scolastici", "Pupitre del profesor"},
        {&VarianteInglese(), "Città", "Café"},
        {&VarianteInglese(), "Vestiti", "T-Shirt"},
        {&VarianteInglese(), "Cibo elementari", "Ice cream"},
        {&VarianteInglese(), "Cibo medie", "Icecream"},
    };
    for (const Caso& c : casi) {
        EXPECT_TRUE(Precomposta(c.parola)) << c.parola;
        const ResourceFile i =
            Risorse().resolve(ResourceKind::Image, c.v->radiceImmagini + c.cartella + "/" + c.parola);
        EXPECT_TRUE(i.ok() && !i.missing) << c.parola;
        const ResourceFile s = Risorse().resolve(ResourceKind::Sound, c.v->cartellaClip + c.parola);
        EXPECT_TRUE(s.ok() && !s.missing) << c.parola;
    }
    // A shared word has one clip and a picture in each of its folders.
    EXPECT_TRUE(
        std::filesystem::exists(std::filesystem::path(NUBIO_ASSETS_ROOT) /
                                "images/DisciplineScolastiche/Spagnolo/Lectura-hablar/Colori/Naranja.png"));
    EXPECT_TRUE(std::filesystem::exists(
        std::filesystem::path(NUBIO_ASSETS_ROOT) /
        "images/DisciplineScolastiche/Spagnolo/Lectura-hablar/Cibo medie/Naranja.png"));
}

TEST(ContenutiLingue, EveryWordIsInTheTablesOwnNormalForm) {
    for (const VarianteLingua* v : Varianti())
        for (const std::string& w : ParoleDistinte(*v->tabella))
            EXPECT_TRUE(Precomposta(w)) << w;
}

} // namespace
} // namespace nubio::lingue
