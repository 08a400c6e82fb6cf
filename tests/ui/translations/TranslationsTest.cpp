// The window, the time-out box and a field's right-click menu in the
// system's language. The program runs once for each locale it is tested in
// (TIKORA_TEST_LANG): German and French, where every text is translated, and
// the C and English locales, where every text is the clock's own English.
#include "../../settings/TestFiles.h"
#include "../AccessibleEvents.h"
#include "../form/FormFixture.h"
#include "ui/MessageBoxes.h"
#include "ui/controls/Label.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLocale>
#include <QMenu>
#include <clocale>
#include <langinfo.h>

namespace tikora::testing {
namespace {

enum class Language { English, German, French };

// The English of the C locale too, and of any language the clock has no
// translation for.
Language SystemLanguage() {
    switch (QLocale::system().language()) {
    case QLocale::German:
        return Language::German;
    case QLocale::French:
        return Language::French;
    default:
        return Language::English;
    }
}

struct Words {
    const char* english;
    const char* german;
    const char* french;

    QString InSystemLanguage() const {
        switch (SystemLanguage()) {
        case Language::English:
            return QString::fromUtf8(english);
        case Language::German:
            return QString::fromUtf8(german);
        case Language::French:
            return QString::fromUtf8(french);
        }
        return {};
    }
};

// A caption as it is shown: a group's title, a button's or a label's text.
QString Caption(const QWidget* control) {
    if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
        return group->title();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return button->text();
    }
    return qobject_cast<const QLabel*>(control)->text();
}

struct CaptionCase {
    const char* control;
    Words caption;
};

// French typography puts a no-break space before a colon.
const CaptionCase Captions[] = {
    {"GroupBox1", {"First X moves", "Erste X Züge", "X premiers coups"}},
    {"Label6", {"Start Time (mn) :", "Bedenkzeit (min):", "Temps (min)\u00a0:"}},
    {"Label7", {"Per move (s) :", "Pro Zug (s):", "Par coup (s)\u00a0:"}},
    {"GroupBox2", {"After X moves", "Nach X Zügen", "Après X coups"}},
    {"Label1", {"Added time (mn) : ", "Zusatzzeit (min): ", "Ajout (min)\u00a0: "}},
    {"Label4", {"After (moves) :", "Nach (Zügen):", "Au coup\u00a0:"}},
    {"CheckBox40Moves", {"Use this option", "Verwenden", "Activer"}},
    {"ButtonPlay", {"Black To Play", "Schwarz zieht", "Aux Noirs"}},
    {"ButtonStart", {"Start", "Start", "Démarrer"}},
    {"ButtonStop", {"Stop", "Stopp", "Arrêter"}},
    {"Button4", {"Pause", "Pause", "Pause"}},
    {"Button5", {"Continue", "Weiter", "Reprendre"}},
    {"Labelmoves", {"0 move", "0 Züge", "0 coup"}},
};

// A field is named by its caption, without the colon.
const CaptionCase FieldNames[] = {
    {"SpinEdit1", {"Start Time (mn)", "Bedenkzeit (min)", "Temps (min)"}},
    {"SpinEdit3", {"Per move (s)", "Pro Zug (s)", "Par coup (s)"}},
    {"SpinEdit40Moves", {"Added time (mn)", "Zusatzzeit (min)", "Ajout (min)"}},
    {"SpinEditMoves", {"After (moves)", "Nach (Zügen)", "Au coup"}},
};

class Translations : public FormTest {
protected:
    // Hands the move over now and shows it, a second after the last switch.
    void Switch() {
        Ticks(10);
        Type(Qt::Key_A);
        Ticks(1);
    }
    QString Moves() const { return Find<Label>("Labelmoves")->text(); }
    QString PlayCaption() const { return Find<Button>("ButtonPlay")->text(); }
};

// The locale the test names is one the C library has, as on a player's
// machine: Qt set it at start-up, and found its character set UTF-8.
TEST_F(Translations, RunInARealLocale) {
    EXPECT_EQ(qEnvironmentVariable("LANG"),
              QString::fromLatin1(std::setlocale(LC_MESSAGES, nullptr)));
    EXPECT_STREQ(nl_langinfo(CODESET), "UTF-8");
}

TEST_F(Translations, WindowCaptions) {
    for (const CaptionCase& row : Captions) {
        SCOPED_TRACE(row.control);
        EXPECT_EQ(Caption(Find<QWidget>(row.control)), row.caption.InSystemLanguage());
    }
    EXPECT_EQ(form->windowTitle(), "Tikora");
}

// A longer caption would run under its field, which stands where it stands
// in every language.
TEST_F(Translations, CaptionsEndBeforeTheirFields) {
    for (const auto& [caption, field] : {std::pair{"Label6", "SpinEdit1"},
                                         {"Label7", "SpinEdit3"},
                                         {"Label1", "SpinEdit40Moves"},
                                         {"Label4", "SpinEditMoves"}}) {
        const auto* label = Find<QLabel>(caption);
        const int ends = label->mapTo(form.get(), label->contentsRect().topLeft()).x() +
                         label->fontMetrics().horizontalAdvance(label->text().trimmed());
        EXPECT_LT(ends, Find<QWidget>(field)->mapTo(form.get(), QPoint()).x())
            << caption << ": " << label->text().toStdString();
    }
}

TEST_F(Translations, FieldsAreNamedByTheirCaptions) {
    for (const CaptionCase& row : FieldNames) {
        SCOPED_TRACE(row.control);
        EXPECT_EQ(Find<SpinEdit>(row.control)->accessibleName(), row.caption.InSystemLanguage());
    }
}

// The count chooses the word's form as each language does: French says
// "0 coup", German "0 Züge", and English "0 move", as the clock always has.
TEST_F(Translations, MoveCounterAndSwitchCaption) {
    Start();
    Ticks(1);
    EXPECT_EQ(PlayCaption(),
              (Words{"Black To Play", "Schwarz zieht", "Aux Noirs"}.InSystemLanguage()));
    Switch();
    EXPECT_EQ(PlayCaption(),
              (Words{"White To Play", "Weiß zieht", "Aux Blancs"}.InSystemLanguage()));
    EXPECT_EQ(Moves(), (Words{"0 move", "0 Züge", "0 coup"}.InSystemLanguage()));
    Switch();
    EXPECT_EQ(Moves(), (Words{"1 move", "1 Zug", "1 coup"}.InSystemLanguage()));
    Switch();
    Switch();
    EXPECT_EQ(Moves(), (Words{"2 moves", "2 Züge", "2 coups"}.InSystemLanguage()));
}

// What a screen reader says: the window's name and description while the
// focus rests on it, the parts' names, and the announcements of a game, the
// counts in each language's own forms.
TEST_F(Translations, SpokenTexts) {
    if (!AccessibleEvents::Available()) {
        GTEST_SKIP() << "no platform accessibility";
    }
    Find<SpinEdit>("SpinEdit1")->SetValue(2);
    UseAddedTime(1, 10);
    AccessibleEvents events;
    const auto announced = [&] {
        const std::vector<QString> said = Announced(events);
        return said.empty() ? QString() : said.back();
    };
    Find<Button>("ButtonStart")->setFocus(Qt::TabFocusReason);
    Type(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), form.get());
    EXPECT_EQ(announced(),
              (Words{"Started, White to move", "Gestartet, Weiß am Zug", "Démarrage, aux Blancs"}
                   .InSystemLanguage()));
    EXPECT_EQ(AccessibleName(form.get()), (Words{"Tikora, any key hands the move to Black",
                                                 "Tikora, jede Taste gibt Schwarz den Zug",
                                                 "Tikora, toute touche donne le trait aux Noirs"}
                                               .InSystemLanguage()));
    EXPECT_EQ(AccessibleOf(form.get())->text(QAccessible::Description),
              (Words{"White 2 minutes, Black 2 minutes", "Weiß 2 Minuten, Schwarz 2 Minuten",
                     "Blancs 2 minutes, Noirs 2 minutes"}
                   .InSystemLanguage()));
    Ticks(11);
    EXPECT_EQ(AccessibleName(Find<QWidget>("PanelWhite")),
              (Words{"White, 00:01:58 left, running", "Weiß, noch 00:01:58, läuft",
                     "Blancs, reste 00:01:58, en marche"}
                   .InSystemLanguage()));
    EXPECT_EQ(AccessibleName(Find<QWidget>("GaugeBlack")),
              (Words{"Black's time used", "Schwarz, verbrauchte Zeit", "Noirs, temps consommé"}
                   .InSystemLanguage()));
    Type(Qt::Key_A);
    EXPECT_EQ(announced(),
              (Words{"Black to move", "Schwarz am Zug", "Aux Noirs"}.InSystemLanguage()));
    for (int move = 1; move < 19; ++move) {
        Ticks(11);
        Type(Qt::Key_A);
    }
    Ticks(11);
    Type(Qt::Key_A);
    EXPECT_EQ(announced(), (Words{"White to move, both clocks get 1 minute",
                                  "Weiß am Zug, beide Uhren bekommen 1 Minute",
                                  "Aux Blancs, chaque camp reçoit 1 minute"}
                                .InSystemLanguage()));
    Ticks(10);
    Type(Qt::Key_F2);
    EXPECT_EQ(
        announced(),
        (Words{"White to move, White 2 minutes 48 seconds, Black 2 minutes 49 seconds, 10 moves",
               "Weiß am Zug, Weiß 2 Minuten 48 Sekunden, Schwarz 2 Minuten 49 Sekunden, 10 Züge",
               "Aux Blancs, Blancs 2 minutes 48 secondes, Noirs 2 minutes 49 secondes, 10 coups"}
             .InSystemLanguage()));
    Ticks(TimeLeft(Side::White) - 600);
    EXPECT_EQ(announced(),
              (Words{"White, 1 minute left", "Weiß, noch 1 Minute", "Blancs, reste 1 minute"}
                   .InSystemLanguage()));
    Type(Qt::Key_F3);
    EXPECT_EQ(announced(), (Words{"Paused", "Pausiert", "Pause"}.InSystemLanguage()));
    EXPECT_EQ(AccessibleName(form.get()),
              (Words{"Tikora, paused", "Tikora, pausiert", "Tikora, en pause"}.InSystemLanguage()));
    Type(Qt::Key_F3);
    EXPECT_EQ(announced(),
              (Words{"Continued, White to move", "Fortgesetzt, Weiß am Zug", "Reprise, aux Blancs"}
                   .InSystemLanguage()));
    Type(Qt::Key_F1);
    EXPECT_TRUE(announced().startsWith(
        Words{"While a clock runs", "Solange eine Uhr läuft", "Pendant qu’une pendule tourne"}
            .InSystemLanguage()))
        << announced().toStdString();
    Click(Find<Button>("ButtonStop"));
    EXPECT_EQ(announced(), (Words{"Stopped", "Gestoppt", "Arrêt"}.InSystemLanguage()));
}

TEST_F(Translations, TimeOutBox) {
    Find<SpinEdit>("SpinEdit1")->SetValue(1);
    Start();
    const QString title = Words{"Timer", "Schachuhr", "Pendule"}.InSystemLanguage();
    QString text;
    QString whoRanOut;
    QStringList buttons;
    boxes.Expect({title, {}, QMessageBox::Ok, [&](QMessageBox* box) {
                      text = box->text();
                      whoRanOut = box->findChild<QLabel*>("WhoRanOut")->text();
                      for (QAbstractButton* button : box->buttons()) {
                          buttons << button->text();
                      }
                  }});
    Ticks(601);
    ASSERT_TRUE(boxes.WaitUntilAnswered());
    EXPECT_EQ(
        text,
        (Words{"Time's Out !", "Zeit abgelaufen!", "Temps écoulé\u00a0!"}.InSystemLanguage()));
    EXPECT_EQ(whoRanOut, (Words{"White's time ran out.", "Weiß: Zeit abgelaufen.",
                                "Blancs\u00a0: temps écoulé."}
                              .InSystemLanguage()));
    buttons.sort();
    EXPECT_EQ(buttons.join(u'|'),
              (Words{"Cancel|OK", "Abbrechen|OK", "Annuler|OK"}.InSystemLanguage()));
}

// The settings' complaint, shown in a box once the window stands, names the
// field in the player's language too; the key and the file keep their names.
TEST_F(Translations, SettingsErrorBox) {
    form.reset();
    WriteAll(SettingsPath(), "[Default]\nBasetime=abc\n");
    boxes.Expect({QStringLiteral("Tikora"), {}, QMessageBox::Ok, {}});
    Open();
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_EQ(
        boxes.Seen().front().text,
        (Words{"'abc' is not a valid whole number for Basetime in Varnel.ini; the start time "
               "stays 20.",
               "„abc“ ist keine gültige ganze Zahl für Basetime in Varnel.ini; die Bedenkzeit "
               "bleibt 20.",
               "«\u00a0abc\u00a0» n’est pas un nombre entier valide pour Basetime dans "
               "Varnel.ini\u00a0; le temps initial reste 20."}
             .InSystemLanguage()));
}

// Qt's own menu, in Qt's own translation.
TEST_F(Translations, FieldMenu) {
    QLineEdit* editor = Find<SpinEdit>("SpinEdit1")->Editor();
    const QPoint at(4, 4);
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, editor->mapToGlobal(at));
    QApplication::sendEvent(editor, &click);
    QMenu* menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* open = qobject_cast<QMenu*>(widget); open != nullptr && open->isVisible()) {
                menu = open;
            }
        }
        return menu != nullptr;
    }));
    QStringList items;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            items << action->text().section(u'\t', 0, 0).remove(u'&');
        }
    }
    menu->close();
    EXPECT_EQ(
        items.join(u'|'),
        (Words{"Undo|Redo|Cut|Copy|Paste|Delete|Select All",
               "Rückgängig|Wiederherstellen|Ausschneiden|Kopieren|Einfügen|Löschen|Alles auswählen",
               "Annuler|Rétablir|Couper|Copier|Coller|Supprimer|Tout sélectionner"}
             .InSystemLanguage()));
}

} // namespace
} // namespace tikora::testing
