// The documents the app links to: the privacy notice ("/Nubio/DPA.pdf") opened from the access screen. It is
// written for this local back end (what it keeps, where, for how long) and made into a PDF at start-up, so
// the repository holds its text and no binary file.

#include "backend/routes_documents.h"

#include "backend/routes.h"

#include <cstdio>
#include <string>
#include <vector>

namespace nubio::backend {

namespace {

// One paragraph of the notice: a heading is set in bold.
struct Paragrafo {
    bool titolo;
    const char* testo;
};

// Paragraphs are printed in this order. Breaks come only from the blanks in the text and the line
// limits, so the text needs no newlines. Characters above U+00FF, such as a curly apostrophe,
// would print as "?", hence the straight ones here.
const Paragrafo kInformativa[] = {
    {true, "Informativa sul trattamento dei dati personali"},
    {false, "Questa informativa riguarda il servizio locale di Nubio, il programma con cui insegnanti e "
            "terapisti propongono esercizi educativi e di allenamento cognitivo a bambine e bambini. Il "
            "servizio gira sul computer della scuola o dello studio che lo ha installato e non invia dati a "
            "terzi."},
    {true, "Titolare del trattamento"},
    {false, "Titolare è la scuola, lo studio o il professionista che ha installato il servizio e crea gli "
            "account degli insegnanti. A lui vanno rivolte le richieste descritte sotto."},
    {true, "Quali dati sono trattati"},
    {false, "Dell'insegnante: nome, cognome, indirizzo e-mail e password. La password non è mai conservata "
            "in chiaro: se ne conserva solo un'impronta (hash) da cui non si può risalire alla password."},
    {false, "Degli studenti: nome, cognome, sesso e data di nascita inseriti dall'insegnante, le classi e le "
            "squadre a cui appartengono, i risultati degli esercizi svolti (punteggi, tempi, risposte) e le "
            "liste di parole e frasi salvate."},
    {true, "Perché sono trattati"},
    {false, "Solo per permettere all'insegnante di accedere, di seguire i propri studenti e di vedere i "
            "risultati degli esercizi nel tempo. I dati non sono usati per pubblicità, profilazione o "
            "decisioni automatiche."},
    {true, "Dove sono conservati e chi li vede"},
    {false, "In un archivio sul computer che ospita il servizio. Ogni insegnante vede soltanto i propri "
            "studenti, le proprie classi e i relativi risultati; l'accesso richiede e-mail e password e la "
            "sessione scade dopo un periodo di inattività."},
    {true, "Per quanto tempo"},
    {false, "Finché l'insegnante non cancella lo studente o la classe, o finché il titolare non cancella "
            "l'account. Cancellando uno studente se ne cancellano anche i risultati."},
    {true, "Diritti degli interessati"},
    {false, "Gli insegnanti e i genitori o tutori degli studenti possono chiedere al titolare di vedere i "
            "dati, di correggerli, di cancellarli o di limitarne l'uso, e di riceverne una copia (articoli "
            "15-22 del Regolamento UE 2016/679). È sempre possibile presentare reclamo al Garante per la "
            "protezione dei dati personali."},
};

// The notice's text in the PDF's standard fonts' encoding (WinAnsi: Latin-1 for the Italian letters);
// characters outside it become "?".
std::string latino(const std::string& utf8) {
    // Works byte by byte: ASCII is copied, a two-byte sequence is decoded, and a longer one
    // becomes a single "?". The result has one byte per character.
    std::string out;
    for (size_t i = 0; i < utf8.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
            // The lead byte gives the upper five bits and the next byte the lower six. For "è", C3
            // A8 gives (3 << 6) | 0x28 = 0xE8, which is its Latin-1 code.
            unsigned cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3Fu);
            out += cp < 0x100 ? static_cast<char>(cp) : '?';
        } else {
            // Skips the remaining continuation bytes, so a three-byte character yields one "?" and
            // not three. A two-byte lead cut off at the end of the string also lands here.
            while (i + 1 < utf8.size() && (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) {
                ++i;
            }
            out += '?';
        }
    }
    return out;
}

// A PDF string literal's text: the three characters with a meaning there are escaped.
std::string letterale(const std::string& s) {
    std::string out;
    for (char c : s) {
        // An unescaped parenthesis or backslash could end the string early or change its text:
        // "(hash)" becomes "\(hash\)".
        if (c == '(' || c == ')' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out;
}

// Breaks a paragraph into lines of at most `colonne` characters at blanks.
std::vector<std::string> righe(const std::string& testo, size_t colonne) {
    std::vector<std::string> out;
    std::string riga;
    size_t at = 0;
    while (at < testo.size()) {
        size_t fine = testo.find(' ', at);
        std::string parola = testo.substr(at, fine == std::string::npos ? std::string::npos : fine - at);
        at = fine == std::string::npos ? testo.size() : fine + 1;
        // The extra 1 is the joining blank. With a limit of 88, a line of 80 takes a word of 7
        // (88) but not one of 8 (89). The empty check keeps a word longer than the limit from
        // pushing a blank line first; it gets its own, overlong line.
        if (!riga.empty() && riga.size() + 1 + parola.size() > colonne) {
            out.push_back(riga);
            riga.clear();
        }
        riga += (riga.empty() ? "" : " ") + parola;
    }
    // The loop stores a line only when the next word overflows it, so the last one is still
    // pending here. Empty text gives no lines.
    if (!riga.empty()) {
        out.push_back(riga);
    }
    return out;
}

} // namespace

std::string privacy_notice_pdf() {
    // One A4 page's content stream: 11 pt Helvetica, 15 pt lines, 2 cm margins.
    std::string contenuto = "BT\n56 780 Td\n15 TL\n";
    // There is no page break. The baseline starts at 780 and drops 15 per step, so it reaches the
    // page's bottom edge after 52 steps, counting the extra one for each heading.
    for (const Paragrafo& p : kInformativa) {
        // T* moves down one line without printing, which leaves a gap above a heading. Body
        // paragraphs get none and follow each other directly.
        contenuto += p.titolo ? "/F2 12 Tf\nT*\n" : "/F1 11 Tf\n";
        // Conversion comes before wrapping so that the limits count characters, not UTF-8 bytes.
        // They are not measured widths, so a new font or size needs new limits.
        for (const std::string& r : righe(latino(p.testo), p.titolo ? 70 : 88)) {
            // Escaping comes after wrapping, so added backslashes neither count towards the limit
            // nor get split from their character. The ' operator moves to the next line and then
            // shows the string.
            contenuto += "(" + letterale(r) + ") '\n";
        }
    }
    contenuto += "ET\n";

    // Position decides the object number: the entry at index 0 is object 1. References such as "6
    // 0 R" are written by hand, so inserting or reordering entries means renumbering them and the
    // trailer's /Root.
    const std::vector<std::string> oggetti = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 4 0 R /F2 5 0 R >> "
        ">> "
        "/Contents 6 0 R >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>",
        "<< /Length " + std::to_string(contenuto.size()) + " >>\nstream\n" + contenuto + "endstream",
    };
    std::string pdf = "%PDF-1.4\n";
    std::vector<size_t> posizioni;
    for (size_t i = 0; i < oggetti.size(); ++i) {
        // The offset must be taken before the object is appended, as the table points at the first
        // byte of "N 0 obj". The header is 9 bytes long, so object 1 starts at 9.
        posizioni.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + oggetti[i] + "\nendobj\n";
    }
    const size_t xref = pdf.size();
    // The count includes object 0, the head of the free list, so six objects give 7.
    pdf += "xref\n0 " + std::to_string(oggetti.size() + 1) + "\n0000000000 65535 f \n";
    for (size_t p : posizioni) {
        // Each table entry must be exactly 20 bytes, including the blank before the newline,
        // because readers find entries by multiplying. The 21st byte holds the terminating null.
        char voce[21];
        std::snprintf(voce, sizeof voce, "%010zu 00000 n \n", p);
        pdf += voce;
    }
    pdf += "trailer\n<< /Size " + std::to_string(oggetti.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

namespace {

Reply privacy_notice(BackendState&, const RouteRequest&) {
    // Built on the first call and reused, since the text is fixed. C++ runs this initialisation
    // once even when requests arrive together.
    static const std::string pdf = privacy_notice_pdf();
    return Reply{200, pdf, "application/pdf", {}};
}

void add_routes(Router& router) {
    router.add("GET", "/Nubio/DPA.pdf", Auth::None, privacy_notice);
}

} // namespace

NUBIO_BACKEND_MODULE(documents, "documents", "", add_routes);

} // namespace nubio::backend
