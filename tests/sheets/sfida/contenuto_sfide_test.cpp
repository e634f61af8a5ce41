// The shipped challenge content: every question file under assets/sfide/, read through the resource layer
// with the screens' own reader, keeps every line; each school order, year and tab has its folder, with a
// file long enough for a class of 30 and, per school order, one that lets the count reach 50; primary school
// has no folder for the tabs it hides; every file has its spoken instructions; the game's clips load.
#include "engine/animation_clip.h"
#include "engine/resources/resource_manager.h"
#include "sheets/sfida/regole_file_sfida.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace nubio {
namespace {

namespace fs = std::filesystem;

// The challenge tabs in the menu's order and the three that primary school hides.
const std::vector<std::string> kMaterie = {"Arte",     "Geografia", "Geometria",  "Inglese", "Francese",
                                           "Spagnolo", "Italiano",  "Matematica", "Scienze", "Storia"};
const std::set<std::string> kNascosteInPrimaria = {"Geometria", "Francese", "Spagnolo"};
const std::vector<std::pair<std::string, std::vector<std::string>>> kAnni = {
    {"Primaria", {"I", "II", "III", "IV", "V"}}, {"Secondaria", {"I", "II", "III"}}};
// A class of 30 makes teams of 15, and swaps need more; the count runs up to 50.
constexpr size_t kMinimoCartella = 30;
constexpr size_t kMassimoConteggio = 50;

struct Cartella {
    std::string ordinamento, anno, materia;
    std::string percorso() const { return "sfide/" + ordinamento + "/" + anno + "/" + materia; }
};

std::vector<Cartella> CartelleAttese() {
    std::vector<Cartella> out;
    for (const auto& [ordinamento, anni] : kAnni)
        for (const auto& anno : anni)
            for (const auto& materia : kMaterie)
                if (ordinamento != "Primaria" || !kNascosteInPrimaria.count(materia))
                    out.push_back({ordinamento, anno, materia});
    return out;
}

struct FileLetto {
    std::string nome;
    file_sfida::FileSfida file;
    size_t righe_domanda = 0; // lines from line 3 on, as written
};

class ContenutoSfide : public ::testing::Test {
  protected:
    ResourceManager risorse{NUBIO_ASSETS_ROOT};

    std::vector<FileLetto> Leggi(const Cartella& c) {
        std::vector<FileLetto> out;
        for (const auto& nome : risorse.list(ResourceKind::Text, c.percorso())) {
            const ResourceText testo = risorse.read_text(c.percorso() + "/" + nome);
            EXPECT_TRUE(testo.ok()) << c.percorso() << "/" << nome << ": " << testo.error;
            const auto righe = file_sfida::Righe(testo.text);
            out.push_back(
                {nome, file_sfida::Leggi(nome, testo.text), righe.size() > 3 ? righe.size() - 3 : 0});
        }
        return out;
    }
};

TEST(CartelleSfide, SessantacinqueCartelleAttese) {
    EXPECT_EQ(CartelleAttese().size(), 65u) << "primary 5 years x 7 tabs, secondary 3 x 10";
}

TEST_F(ContenutoSfide, OgniCartellaHaUnFileDiAlmenoTrentaDomandeENessunaRigaScartata) {
    for (const Cartella& c : CartelleAttese()) {
        SCOPED_TRACE(c.percorso());
        const auto files = Leggi(c);
        if (files.empty()) {
            ADD_FAILURE() << "no question file";
            continue;
        }
        size_t piu_lungo = 0;
        for (const FileLetto& f : files) {
            SCOPED_TRACE(f.nome);
            EXPECT_TRUE(f.file.scartate.empty()) << f.file.scartate.front();
            EXPECT_EQ(f.file.domande.size(), f.righe_domanda) << "every line from line 3 on is a question";
            EXPECT_FALSE(f.file.titolo.empty());
            EXPECT_EQ(f.file.titolo.find('\r'), std::string::npos);
            EXPECT_FALSE(f.file.istruzioni.empty());
            for (const auto& q : f.file.domande) {
                const std::vector<std::string> opzioni = {q.a, q.b, q.c, q.d};
                EXPECT_FALSE(q.testo.empty()) << "question " << q.id;
                EXPECT_TRUE(std::none_of(opzioni.begin(), opzioni.end(), [](auto& o) { return o.empty(); }))
                    << "question " << q.id << " has an empty option";
                EXPECT_EQ(std::set<std::string>(opzioni.begin(), opzioni.end()).size(), 4u)
                    << "question " << q.id << " repeats an option";
            }
            piu_lungo = std::max(piu_lungo, f.file.domande.size());
        }
        EXPECT_GE(piu_lungo, kMinimoCartella);
    }
}

TEST_F(ContenutoSfide, OgniOrdinamentoHaUnFileCheFaArrivareIlConteggioACinquanta) {
    for (const auto& [ordinamento, anni] : kAnni) {
        size_t piu_lungo = 0;
        for (const Cartella& c : CartelleAttese())
            if (c.ordinamento == ordinamento)
                for (const FileLetto& f : Leggi(c))
                    piu_lungo = std::max(piu_lungo, f.file.domande.size());
        // The count can reach 50 only with more than 50 questions, so that a swap still has one to give.
        EXPECT_GT(piu_lungo, kMassimoConteggio) << ordinamento;
    }
}

TEST_F(ContenutoSfide, NessunaCartellaFuoriDalleSchedeELaPrimariaSenzaLeTreNascoste) {
    std::set<std::string> attese;
    for (const Cartella& c : CartelleAttese())
        attese.insert(c.percorso());
    const fs::path radice = risorse.root();
    for (const auto& [ordinamento, anni] : kAnni)
        for (const auto& anno : anni) {
            const fs::path cartella = radice / "sfide" / ordinamento / anno;
            ASSERT_TRUE(fs::is_directory(cartella)) << cartella;
            for (const auto& voce : fs::directory_iterator(cartella)) {
                const std::string percorso =
                    "sfide/" + ordinamento + "/" + anno + "/" + voce.path().filename().string();
                EXPECT_TRUE(voce.is_directory() && attese.count(percorso))
                    << percorso << " is not a challenge tab";
            }
        }
    for (const auto& anno : kAnni[0].second)
        for (const auto& materia : kNascosteInPrimaria)
            EXPECT_FALSE(fs::exists(radice / "sfide" / "Primaria" / anno / materia))
                << anno << " " << materia;
}

TEST_F(ContenutoSfide, OgniFileHaLeSueIstruzioniParlate) {
    for (const Cartella& c : CartelleAttese())
        for (const auto& nome : risorse.list(ResourceKind::Text, c.percorso())) {
            const std::string suono = "Sfide/" + c.ordinamento + "/" + c.anno + "/" + c.materia + "/" + nome;
            const ResourceFile file = risorse.resolve(ResourceKind::Sound, suono);
            EXPECT_TRUE(file.ok() && !file.missing) << suono << ": " << file.error;
        }
}

TEST(ClipSfida, LeComparseDellaPartitaSiLeggono) {
    for (const char* nome : {"SchedaSfida/ApparizioneSuggerimentoRossi",
                             "SchedaSfida/ApparizioneSuggerimentoAzzurri", "SchedaSfida/EntrataVideo"}) {
        auto clip = load_clip_asset(nome);
        ASSERT_TRUE(clip.has_value()) << nome;
        EXPECT_GT((*clip)->length, 0.0) << nome;
    }
}

} // namespace
} // namespace nubio
