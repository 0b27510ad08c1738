<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>AboutBox</name>
    <message>
        <source>informacje %1</source>
        <translation>about %1</translation>
    </message>
    <message>
        <source>Wersja %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>About MyApp</source>
        <translation>About MyApp</translation>
    </message>
    <message>
        <source>Wersja</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Tytuł programu:</source>
        <translation>Program title:</translation>
    </message>
    <message>
        <source>Obrazek, sześcian, stożek, kula i znaki działań</source>
        <translation>Picture, a cube, a cone, a ball and the signs of sums</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zamyka informacje o programie</source>
        <translation>Closes the information about the program</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;System Info...</translation>
    </message>
    <message>
        <source>Informacje o systemie, uruchamia systemowe narzędzie z informacjami o komputerze</source>
        <translation>System information, starts the system&apos;s tool with information about the computer</translation>
    </message>
    <message>
        <source>Autor: %1</source>
        <translation>Author: %1</translation>
    </message>
    <message>
        <source>Opis programu</source>
        <translation>Program description</translation>
    </message>
    <message>
        <source>Tytuł programu</source>
        <translation>Program title</translation>
    </message>
    <message>
        <source>Uwaga...</source>
        <translation>Warning...</translation>
    </message>
    <message>
        <source>Uwagi o programie</source>
        <translation>Notes on the program</translation>
    </message>
    <message>
        <source>Informacje o programie %1, wersja %2, autor %3</source>
        <translation>About the program %1, version %2, author %3</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>System Information Is Unavailable At This Time</translation>
    </message>
</context>
<context>
    <name>DrillScreen</name>
    <message>
        <source>powrót do menu</source>
        <translation>back to menu</translation>
    </message>
    <message>
        <source>nowa</source>
        <translation>new</translation>
    </message>
    <message>
        <source>zakończ</source>
        <translation>quit</translation>
    </message>
    <message>
        <source>informacje</source>
        <translation>about</translation>
    </message>
    <message>
        <source>pomoc</source>
        <translation>help</translation>
    </message>
    <message>
        <source>Pierwsza liczba działania</source>
        <translation>First number of the problem</translation>
    </message>
    <message>
        <source>Znak działania %1</source>
        <translation>Sign %1</translation>
    </message>
    <message>
        <source>Druga liczba działania</source>
        <translation>Second number of the problem</translation>
    </message>
    <message>
        <source>Znak równości</source>
        <translation>Equals sign</translation>
    </message>
    <message>
        <source>Ocena odpowiedzi, a na końcu gry ocena szkolna</source>
        <translation>How the answer went, and at the end of the game the school grade</translation>
    </message>
    <message>
        <source>WYNIKI</source>
        <translation>SCORE</translation>
    </message>
    <message>
        <source>Nagłówek liczby odpowiedzi</source>
        <translation>Heading of the answer counts</translation>
    </message>
    <message>
        <source>Liczba dobrych odpowiedzi</source>
        <translation>Number of right answers</translation>
    </message>
    <message>
        <source>Liczba złych odpowiedzi</source>
        <translation>Number of wrong answers</translation>
    </message>
    <message>
        <source>KONIEC</source>
        <translation>THE END</translation>
    </message>
    <message>
        <source>Koniec gry, kliknięcie zamyka program</source>
        <translation>Game over, a click closes the program</translation>
    </message>
    <message>
        <source>Wynik</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>zadaj przykład</source>
        <translation>new problem</translation>
    </message>
    <message>
        <source>Pokazuje nowe działanie</source>
        <translation>Shows a new problem</translation>
    </message>
    <message>
        <source>sprawdź</source>
        <translation>check</translation>
    </message>
    <message>
        <source>Sprawdza wpisany wynik</source>
        <translation>Checks the typed answer</translation>
    </message>
    <message>
        <source>Miejsce na nagrodę %1, puste</source>
        <translation>Reward place %1, empty</translation>
    </message>
    <message>
        <source>Miejsce na nagrodę %1, %2</source>
        <translation>Reward place %1, %2</translation>
    </message>
    <message>
        <source>Nagroda, %1</source>
        <translation>Reward, %1</translation>
    </message>
    <message>
        <source>Puste miejsce na nagrodę</source>
        <translation>Empty reward place</translation>
    </message>
    <message>
        <source>Obrazek, %1</source>
        <translation>Picture, %1</translation>
    </message>
    <message>
        <source>Gra</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>gra</source>
        <translation>game</translation>
    </message>
    <message>
        <source>program</source>
        <translation>program</translation>
    </message>
</context>
<context>
    <name>HelpScreen</name>
    <message>
        <source>opis programu</source>
        <translation>program help</translation>
    </message>
    <message>
        <source>zamknij</source>
        <translation>close</translation>
    </message>
    <message>
        <source>Opis programu i jego obsługi</source>
        <translation>What the program is and how to use it</translation>
    </message>
    <message>
        <source>Zamyka opis programu</source>
        <translation>Closes the help</translation>
    </message>
    <message>
        <source>Tematy są pod F10 i strzałką w prawo. Enter daje przykład, wpisz wynik i naciśnij Enter. Po dziesięciu dobrych odpowiedziach dostajesz ocenę. Nowa gra jest w menu gra. Enter zamyka opis.</source>
        <translation>The topics are under F10 and the Right arrow. Enter gives a problem, type the answer and press Enter. After ten right answers you get a grade. A new game is in the game menu. Enter closes the help.</translation>
    </message>
    <message>
        <source>Program służy do ćwiczeń pamięciowych działań na liczbach naturalnych. Aby zacząć grę wystarczy wybrać na planszy początkowej odpowiedni temat, a potem przycisnąć przycisk &quot;zadaj przykład&quot;. Po wyświetleniu rachuśki należy wpisać w okienko liczbę, która jest wynikiem rachuśki i nacisnąć przycisk &quot;sprawdź&quot;.Przyciski można obsługiwać myszką lub klawiszem &quot;enter&quot;. Po zakończeniu grę można rozpocząć od nowa wybierając gra/nowa lub wrócić do planszy początkowej wybierając gra/powrót do menu.</source>
        <translation>The program is for practising mental arithmetic with natural numbers. To start a game, choose a topic on the start screen, then press the &quot;new problem&quot; button. When the problem appears, type its result in the box and press the &quot;check&quot; button. The buttons work with the mouse or the &quot;enter&quot; key. When a game is over, you can start again by choosing game/new, or go back to the start screen by choosing game/back to menu.</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>język, мова, language</source>
        <comment>the menu of languages, its own first</comment>
        <translation>language, język, мова</translation>
    </message>
</context>
<context>
    <name>StartScreen</name>
    <message>
        <source>Rachuśki na liczbach naturalnych</source>
        <translation>Rachuśki with natural numbers</translation>
    </message>
    <message>
        <source>Tytuł programu</source>
        <translation>Program title</translation>
    </message>
    <message>
        <source>Wybierz temat</source>
        <translation>Choose a topic</translation>
    </message>
    <message>
        <source>Tabliczka mnożenia</source>
        <translation>Times tables</translation>
    </message>
    <message>
        <source>Kliknij, aby ćwiczyć tabliczkę mnożenia</source>
        <translation>Click to practise the times tables</translation>
    </message>
    <message>
        <source>dodawanie (do 110)</source>
        <translation>addition (to 110)</translation>
    </message>
    <message>
        <source>Kliknij, aby ćwiczyć dodawanie</source>
        <translation>Click to practise addition</translation>
    </message>
    <message>
        <source>Odejmowanie (do100)</source>
        <translation>Subtraction (to 100)</translation>
    </message>
    <message>
        <source>Kliknij, aby ćwiczyć odejmowanie</source>
        <translation>Click to practise subtraction</translation>
    </message>
    <message>
        <source>Dzielenie (do 110)</source>
        <translation>Division (to 110)</translation>
    </message>
    <message>
        <source>Kliknij, aby ćwiczyć dzielenie</source>
        <translation>Click to practise division</translation>
    </message>
    <message>
        <source>Strzałka do tematu tabliczka mnożenia</source>
        <translation>Arrow to the topic times tables</translation>
    </message>
    <message>
        <source>Strzałka do tematu dodawanie</source>
        <translation>Arrow to the topic addition</translation>
    </message>
    <message>
        <source>Strzałka do tematu odejmowanie</source>
        <translation>Arrow to the topic subtraction</translation>
    </message>
    <message>
        <source>Strzałka do tematu dzielenie</source>
        <translation>Arrow to the topic division</translation>
    </message>
    <message>
        <source>dodawanie</source>
        <translation>addition</translation>
    </message>
    <message>
        <source>odejmowanie</source>
        <translation>subtraction</translation>
    </message>
    <message>
        <source>mnożenie</source>
        <translation>multiplication</translation>
    </message>
    <message>
        <source>dzielenie</source>
        <translation>division</translation>
    </message>
    <message>
        <source>program</source>
        <translation>program</translation>
    </message>
    <message>
        <source>informacje</source>
        <translation>about</translation>
    </message>
    <message>
        <source>zakończ</source>
        <translation>quit</translation>
    </message>
    <message>
        <source>wybierz</source>
        <translation>choose</translation>
    </message>
    <message>
        <source>pomoc</source>
        <translation>help</translation>
    </message>
    <message>
        <source>rachuśki na liczbach naturalnych</source>
        <translation>rachuśki with natural numbers</translation>
    </message>
    <message>
        <source>Wesoły klaun</source>
        <translation>Happy clown</translation>
    </message>
    <message>
        <source>Tematy są pod F10 i strzałką w prawo.</source>
        <translation>The topics are under F10 and the Right arrow.</translation>
    </message>
</context>
<context>
    <name>feedback</name>
    <message>
        <source>Dobrze  BRAWO!</source>
        <translation>Good  WELL DONE!</translation>
    </message>
    <message>
        <source>Wpisz w okienko liczbę</source>
        <translation>Type a number in the box</translation>
    </message>
    <message>
        <source>Źle bo%1%2%3=%4</source>
        <translation>No,%1%2%3=%4</translation>
    </message>
    <message>
        <source>Dobrych:   %1</source>
        <translation>Right:   %1</translation>
    </message>
    <message>
        <source>Złych:  %1</source>
        <translation>Wrong:  %1</translation>
    </message>
    <message>
        <source>Naucz się!</source>
        <translation>Learn it!</translation>
    </message>
    <message>
        <source>Poucz się!</source>
        <translation>Study more!</translation>
    </message>
    <message>
        <source>Dostatecznie!</source>
        <translation>Fair!</translation>
    </message>
    <message>
        <source>Nieźle!</source>
        <translation>Not bad!</translation>
    </message>
    <message>
        <source>Bardzo dobrze!</source>
        <translation>Very good!</translation>
    </message>
    <message>
        <source>Świetnie!</source>
        <translation>Excellent!</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>grade words, then the grade</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>spoken</name>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>razy</source>
        <translation>times</translation>
    </message>
    <message>
        <source>podzielić przez</source>
        <translation>divided by</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 plus %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 minus %2</translation>
    </message>
    <message>
        <source>%1 razy %2</source>
        <translation>%1 times %2</translation>
    </message>
    <message>
        <source>%1 podzielić przez %2</source>
        <translation>%1 divided by %2</translation>
    </message>
    <message>
        <source>Źle, wynik to %1. Złych %2.</source>
        <translation>No, the answer is %1. Wrong %2.</translation>
    </message>
    <message>
        <source>Dobrze! %1 numer %2, jeszcze %3.</source>
        <translation>Good! %1 number %2, %3 more to go.</translation>
    </message>
    <message>
        <source>Koniec gry, ocena %1. %2 Dobrych %3, złych %4. Aby zagrać jeszcze raz, naciśnij F10 i wybierz nowa.</source>
        <translation>Game over, grade %1. %2 Right %3, wrong %4. To play again, press F10 and choose new.</translation>
    </message>
    <message>
        <source>Naciśnij Enter, a dostaniesz przykład.</source>
        <translation>Press Enter to get a problem.</translation>
    </message>
    <message>
        <source>Klawiszem Tab przejdź do przycisku zadaj przykład i naciśnij Enter.</source>
        <translation>Press Tab to reach the button new problem, then press Enter.</translation>
    </message>
    <message>
        <source>Nowa gra. Naciśnij Enter, a dostaniesz przykład.</source>
        <translation>New game. Press Enter to get a problem.</translation>
    </message>
    <message>
        <source>Nowa gra. Klawiszem Tab przejdź do przycisku zadaj przykład i naciśnij Enter.</source>
        <translation>New game. Press Tab to reach the button new problem, then press Enter.</translation>
    </message>
</context>
<context>
    <name>topics</name>
    <message>
        <source>dodawanie</source>
        <translation>addition</translation>
    </message>
    <message>
        <source>czerwone serce</source>
        <translation>red heart</translation>
    </message>
    <message>
        <source>Serce</source>
        <translation>Heart</translation>
    </message>
    <message>
        <source>siedzący biały piesek</source>
        <translation>white puppy sitting</translation>
    </message>
    <message>
        <source>odejmowanie</source>
        <translation>subtraction</translation>
    </message>
    <message>
        <source>wesołe zwierzątko z długimi uszami</source>
        <translation>happy animal with long ears</translation>
    </message>
    <message>
        <source>Zwierzątko</source>
        <translation>Animal</translation>
    </message>
    <message>
        <source>tabliczka mnożenia</source>
        <translation>times tables</translation>
    </message>
    <message>
        <source>uśmiechnięta buźka</source>
        <translation>smiling face</translation>
    </message>
    <message>
        <source>Buźka</source>
        <translation>Smiley</translation>
    </message>
    <message>
        <source>tygrys stojący na przednich łapach</source>
        <translation>tiger standing on its front paws</translation>
    </message>
    <message>
        <source>dzielenie</source>
        <translation>division</translation>
    </message>
    <message>
        <source>wznoszący się samolot</source>
        <translation>plane taking off</translation>
    </message>
    <message>
        <source>Samolot</source>
        <translation>Plane</translation>
    </message>
    <message>
        <source>lecący trzmiel</source>
        <translation>flying bumblebee</translation>
    </message>
</context>
</TS>
