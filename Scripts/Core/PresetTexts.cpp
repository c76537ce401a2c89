/*
 * Builds the German sample texts from which random conversations are put together. make fills four
 * tables, for statements, greetings, questions and reactions, and returns them by value;
 * PreMessages holds the result as a constant and hands it to RandomChats, which picks a table by
 * message style and an entry by chance. The order inside a table matters at its ends: the first
 * statement can carry the site address, and the last entry of a table is left out of the draw.
 */
#include "Scripts/Core/PresetTexts.h"

// The address is built into a text here, so a later change of address needs new tables. Blanks
// around it are kept in the text, since trimming serves the test for emptiness alone. The texts
// contain umlauts and typographic apostrophes, so the compiler has to read the file in the
// encoding it is saved in.
PresetTexts PresetTexts::make(const QString& siteUrl)
{
    PresetTexts t;
    // The pointer to the site has to stay the first entry, because the removal below takes
    // whichever text stands first. With an address the table has 38 entries, of which the
    // generators can draw 37; with an empty or blank address it has 37, of which 36 can be drawn.
    // If a text is appended, the one that was last so far joins the draw while the new one stays
    // out.
    t.MessageList = {
        QStringLiteral("Check das mal aus: ") + siteUrl,
        QStringLiteral("Hab dich gestern gar nicht mehr erreicht..."),
        QStringLiteral("Wollte nur kurz bescheid geben, dass alles geklappt hat"),
        QStringLiteral("Du glaubst nicht was mir heute passiert ist..."),
        QStringLiteral("Das war toll gestern, vielen Dank!"),
        QStringLiteral("Ich habe heute endlich die Antwort auf meine Frage erhalten. Jetzt kann eigentlich "
                       "nichts mehr schief gehen"),
        QStringLiteral("Manchmal ist es gut, einfach mal eine Pause einzulegen und sich zu entspannen"),
        QStringLiteral("Ein gutes Buch und eine Tasse Tee machen den Abend perfekt"),
        QStringLiteral("Das Gefühl, ein Projekt erfolgreich abzuschließen, ist unbezahlbar"),
        QStringLiteral("Musik kann so beruhigend und inspirierend sein"),
        QStringLiteral(
            "Lust auf Kunstausstellung? Am Wochenende ist zufällig eine interessante im Museum zu sehen."),
        QStringLiteral("Ich habe gerade ein neues Rezept ausprobiert und es war köstlich."),
        QStringLiteral("Geduld zahlt sich aus"),
        QStringLiteral(
            "Wir haben als Menschen verschiedene Blickwinkel uns selbst zu betrachten. Viele von uns sehen "
            "sich lediglich als kleine unbedeutende Rädchen und Schräubchen in einem großen Welten Getriebe. "
            "Es kommt den jeweilig Mächtigen oft gelegen, wenn wir uns klein machen. Die großen "
            "Menschheitslehrer haben immer das Gegenteil getan. Sie haben uns unsere wahre Größe gezeigt."),
        QStringLiteral("Man kann nur in sich selbst die Realität finden, welche man ein- und ausatmet. Daher "
                       "ist alles, was ein oder ausatmet, Realität."),
        QStringLiteral(
            "Ich glaubs nicht ey, da hat mir der Bulle doch tatsächlich einen Strafzettel verpasst!"),
        QStringLiteral("Wir waren auch nicht mehr dort. Soll aber gut gewesen sein..."),
        QStringLiteral("Schick mir doch mal bitte die Fotos! am besten per Mail!"),
        QStringLiteral("Es war ein produktiver Tag voller Herausforderungen und Erfolge."),
        QStringLiteral("Ich sag dazu gar nix mehr..."),
        QStringLiteral("Ich habe heute etwas Neues ausprobiert und es hat großen Spaß gemacht"),
        QStringLiteral("Zeit für eine Pause und etwas Entspannung ist immer willkommen"),
        QStringLiteral("Musik kann wirklich die Stimmung heben und den Tag verbessern"),
        QStringLiteral("Heute habe ich endlich das langersehnte Projekt abgeschlossen"),
        QStringLiteral("Es war ein Tag voller positiver Energie und Motivation"),
        QStringLiteral("Eine kleine Veränderung kann manchmal einen großen Unterschied machen"),
        QStringLiteral("Ich habe einen neuen Film gesehen und die Handlung war wirklich faszinierend"),
        QStringLiteral("Es ist erstaunlich, wie viel man durch einfaches Zuhören lernen kann"),
        QStringLiteral("Manchmal sind die einfachsten Momente die schönsten"),
        QStringLiteral("Die Unterstützung von Freunden und Familie ist unbezahlbar und stärkt einen"),
        QStringLiteral("Es war schön, alte Freunde wiederzusehen und Erinnerungen auszutauschen"),
        QStringLiteral("Es gibt nichts Besseres als ein gutes Buch an einem ruhigen Abend"),
        QStringLiteral("Die Sterne waren gestern Nacht so klar und hell zu sehen"),
        QStringLiteral("Ich habe heute Morgen eine fantastische Joggingrunde gemacht"),
        QStringLiteral("Es gibt nichts Besseres als eine Tasse heißen Kaffee an einem kalten Morgen"),
        QStringLiteral("Es ist erstaunlich, wie Technologie unser Leben verbessert hat"),
        QStringLiteral("Ich habe heute einen neuen Podcast entdeckt und konnte nicht aufhören zuzuhören"),
        QStringLiteral("Ein gutes Gespräch kann manchmal alle Sorgen vergessen machen"),
    };
    // Without an address the pointer to the site would read as a sentence broken off.
    if (siteUrl.trimmed().isEmpty())
        t.MessageList.removeFirst();
    // Used for the first message of the chats from MakeRandomChatLists, and wherever a
    // conversation picks a greeting. Of the 21 entries 20 can be drawn, and one text stands there
    // twice, so it fills two of the twenty places. Removing one of the two changes how often it
    // comes up, not whether it does.
    t.introList = {
        QStringLiteral("Hallo"),
        QStringLiteral("Grütziwohl"),
        QStringLiteral("Hallo! Was treibst du so an diesem schönen Tag?"),
        QStringLiteral("Hey! Was gibt's Neues bei dir?"),
        QStringLiteral("Hi! Was steht bei dir heute auf dem Plan?"),
        QStringLiteral("Hola"),
        QStringLiteral("Juten Tach"),
        QStringLiteral("Moin Diggi"),
        QStringLiteral("Namasté"),
        QStringLiteral("Yo Moinsen!"),
        QStringLiteral("Hey! Was los?"),
        QStringLiteral("Hey! Wie verbringst du deinen Tag bisher?"),
        QStringLiteral("Hi! Wie war dein Tag?"),
        QStringLiteral("Hi! Was machst du?"),
        QStringLiteral("Hey! Was los?"),
        QStringLiteral("Hi! Was gibt's?"),
        QStringLiteral("Hallo! Alles klar?"),
        QStringLiteral("Hey! Wie geht's?"),
        QStringLiteral("Hallo! Wie war dein Tag?"),
        QStringLiteral("Hey! Lange nicht gesehen!"),
        QStringLiteral("Hallo! Wie geht’s dir?"),
    };
    // 26 entries, 25 of them within the draw. RandomChats chooses a reply by the style of the
    // message before, not by which question was asked, so a new question has to make sense with
    // whatever statement or reaction follows it.
    t.questionList = {
        QStringLiteral("Wie gehts?"),
        QStringLiteral("Whazuuuuuuuup?"),
        QStringLiteral("Was gibt's Neues?"),
        QStringLiteral("Hast du einen schönen Tag?"),
        QStringLiteral("wie läufts?"),
        QStringLiteral("was machst du?"),
        QStringLiteral("Lust zu treffen?"),
        QStringLiteral("Was machst du heute abend?"),
        QStringLiteral("Hast du das Spiel gestern noch gesehen?"),
        QStringLiteral("Wie bin ich gestern nach Huase gekommen?"),
        QStringLiteral("was denn?"),
        QStringLiteral("was?"),
        QStringLiteral("hä?"),
        QStringLiteral("bist du sicher?"),
        QStringLiteral("wirklich?"),
        QStringLiteral("echt jetzt?"),
        QStringLiteral("was liegt am strand und spricht undeutlich?"),
        QStringLiteral("Was hat dir heute am meisten Freude bereitet?"),
        QStringLiteral("wie nennt man einen Cowboy ohne Pferd?"),
        QStringLiteral("Wohin geht’s in Urlaub?"),
        QStringLiteral("Hast du am Wochenende etwas Schönes unternommen?"),
        QStringLiteral("Hast du ein gutes Café oder Restaurant in letzter Zeit entdeckt?"),
        QStringLiteral("Hast du irgendwelche Pläne für den Abend?"),
        QStringLiteral("Was steht bei dir diese Woche an?"),
        QStringLiteral("Hast du irgendwelche Tipps für gute Musik oder Podcasts?"),
        QStringLiteral("Hast du heute frei?"),
    };
    // 17 entries, 16 of them within the draw. RandomChats also falls back to this table for a
    // style that is none of the other three. Like the other tables it needs at least two entries,
    // as the range of the draw is the size less one.
    t.reactionList = {
        QStringLiteral("Haha"),
        QStringLiteral("Cool!"),
        QStringLiteral("schade!"),
        QStringLiteral("Herzliche Glückwünsche!"),
        QStringLiteral("Oh nein!"),
        QStringLiteral("sicher"),
        QStringLiteral("klar"),
        QStringLiteral("okay"),
        QStringLiteral("klaro"),
        QStringLiteral("juti"),
        QStringLiteral("ach was?!"),
        QStringLiteral("Hammer!"),
        QStringLiteral("hihi"),
        QStringLiteral("perfekt!"),
        QStringLiteral("alles klar!"),
        QStringLiteral("eine Nuschel!"),
        QStringLiteral("Sattelschlepper!"),
    };
    return t;
}
