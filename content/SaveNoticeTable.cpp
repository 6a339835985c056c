/*
 * Builds a map from three-letter language code to the six texts of the save notice, written
 * straight into the source as UTF-8 literals. The whole map is made afresh on every call and
 * handed over by value, so a caller that looks up texts often should keep its copy. Nothing here
 * picks a language or fills in a placeholder; that is left to the code that reads the map.
 */
#include "content/SaveNoticeTable.h"

namespace lw {

// The six texts of an entry are matched by position, so a new language must keep the order: saving
// fails, saving works again, file moved and new game started, file moved with a question, then the
// two button captions that answer it. {0} stands in the first, third and fourth texts: the first
// puts it in brackets after the failure, the other two use it as the place the file was moved to.
// A translation that drops it loses that detail. Neighbouring literals join with nothing between
// them, so a line broken between words needs its space inside the quotes. The transparent
// std::less<> lets a caller find a code from a string_view or a literal without making a
// std::string.
std::map<std::string, SaveNoticeTexts, std::less<>> SaveNoticeTable() {
    return {
        {"ENG",
         {"Your progress cannot be saved ({0}). Nothing you do now is kept until this is fixed; the game "
          "keeps "
          "trying.",
          "Saving works again: your progress is kept.",
          "Your save file could not be read. It was moved to {0} and a new game was started.",
          "Your save file could not be read. It was moved to {0}. Restore your last good progress?",
          "RESTORE", "NEW GAME"}},
        {"TUR",
         {"İlerlemeniz kaydedilemiyor ({0}). Bu düzelene kadar yaptıklarınız saklanmaz; oyun denemeye devam "
          "ediyor.",
          "Kayıt yeniden çalışıyor: ilerlemeniz saklanıyor.",
          "Kayıt dosyanız okunamadı. Dosya {0} konumuna taşındı ve yeni bir oyun başlatıldı.",
          "Kayıt dosyanız okunamadı. Dosya {0} konumuna taşındı. Son sağlam ilerlemeniz geri yüklensin mi?",
          "GERİ YÜKLE", "YENİ OYUN"}},
        {"GER",
         {"Dein Fortschritt kann nicht gespeichert werden ({0}). Bis das behoben ist, bleibt nichts "
          "erhalten; "
          "das Spiel versucht es weiter.",
          "Speichern funktioniert wieder: dein Fortschritt bleibt erhalten.",
          "Dein Spielstand konnte nicht gelesen werden. Er wurde nach {0} verschoben und ein neues Spiel "
          "wurde gestartet.",
          "Dein Spielstand konnte nicht gelesen werden. Er wurde nach {0} verschoben. Letzten guten Stand "
          "wiederherstellen?",
          "WIEDERHERSTELLEN", "NEUES SPIEL"}},
        {"FRE",
         {"Votre progression ne peut pas être enregistrée ({0}). Rien n'est conservé tant que ce n'est pas "
          "réglé ; le jeu réessaie.",
          "L'enregistrement fonctionne de nouveau : votre progression est conservée.",
          "Votre sauvegarde n'a pas pu être lue. Elle a été déplacée vers {0} et une nouvelle partie a "
          "commencé.",
          "Votre sauvegarde n'a pas pu être lue. Elle a été déplacée vers {0}. Restaurer votre dernière "
          "progression valide ?",
          "RESTAURER", "NOUVELLE PARTIE"}},
        {"SPA",
         {"No se puede guardar tu progreso ({0}). Nada de lo que hagas se conservará hasta que se solucione; "
          "el juego sigue intentándolo.",
          "El guardado vuelve a funcionar: tu progreso se conserva.",
          "No se pudo leer tu partida guardada. Se movió a {0} y se empezó una partida nueva.",
          "No se pudo leer tu partida guardada. Se movió a {0}. ¿Restaurar tu último progreso válido?",
          "RESTAURAR", "PARTIDA NUEVA"}},
        {"RUS",
         {"Не удаётся сохранить прогресс ({0}). Пока это не исправлено, ничего не сохраняется; игра "
          "продолжает попытки.",
          "Сохранение снова работает: ваш прогресс сохраняется.",
          "Не удалось прочитать файл сохранения. Он перемещён в {0}, начата новая игра.",
          "Не удалось прочитать файл сохранения. Он перемещён в {0}. Восстановить последний исправный "
          "прогресс?",
          "ВОССТАНОВИТЬ", "НОВАЯ ИГРА"}},
        {"ARA",
         {"تعذّر حفظ تقدّمك ({0}). لن يُحفظ أي شيء حتى تُحلّ المشكلة؛ اللعبة تواصل المحاولة.",
          "عاد الحفظ إلى العمل: تقدّمك محفوظ.", "تعذّرت قراءة ملف الحفظ. نُقل إلى {0} وبدأت لعبة جديدة.",
          "تعذّرت قراءة ملف الحفظ. نُقل إلى {0}. هل تريد استعادة آخر تقدّم سليم؟", "استعادة", "لعبة جديدة"}},
    };
}

}  // namespace lw
