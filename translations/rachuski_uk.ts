<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="pl_PL">
<context>
    <name>AboutBox</name>
    <message>
        <source>informacje %1</source>
        <translation>про програму %1</translation>
    </message>
    <message>
        <source>Wersja %1</source>
        <translation>Версія %1</translation>
    </message>
    <message>
        <source>About MyApp</source>
        <translation>Про MyApp</translation>
    </message>
    <message>
        <source>Wersja</source>
        <translation>Версія</translation>
    </message>
    <message>
        <source>Tytuł programu:</source>
        <translation>Назва програми:</translation>
    </message>
    <message>
        <source>Obrazek, sześcian, stożek, kula i znaki działań</source>
        <translation>Малюнок, куб, конус, куля і знаки дій</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zamyka informacje o programie</source>
        <translation>Закриває інформацію про програму</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Система...</translation>
    </message>
    <message>
        <source>Informacje o systemie, uruchamia systemowe narzędzie z informacjami o komputerze</source>
        <translation>Відомості про систему, запускає системний інструмент з відомостями про комп’ютер</translation>
    </message>
    <message>
        <source>Autor: %1</source>
        <translation>Автор: %1</translation>
    </message>
    <message>
        <source>Opis programu</source>
        <translation>Опис програми</translation>
    </message>
    <message>
        <source>Tytuł programu</source>
        <translation>Назва програми</translation>
    </message>
    <message>
        <source>Uwaga...</source>
        <translation>Увага...</translation>
    </message>
    <message>
        <source>Uwagi o programie</source>
        <translation>Примітки про програму</translation>
    </message>
    <message>
        <source>Informacje o programie %1, wersja %2, autor %3</source>
        <translation>Про програму %1, версія %2, автор %3</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Відомості про систему зараз недоступні</translation>
    </message>
</context>
<context>
    <name>DrillScreen</name>
    <message>
        <source>powrót do menu</source>
        <translation>назад до меню</translation>
    </message>
    <message>
        <source>nowa</source>
        <translation>нова</translation>
    </message>
    <message>
        <source>zakończ</source>
        <translation>вихід</translation>
    </message>
    <message>
        <source>informacje</source>
        <translation>про програму</translation>
    </message>
    <message>
        <source>pomoc</source>
        <translation>довідка</translation>
    </message>
    <message>
        <source>Pierwsza liczba działania</source>
        <translation>Перше число прикладу</translation>
    </message>
    <message>
        <source>Znak działania %1</source>
        <translation>Знак дії %1</translation>
    </message>
    <message>
        <source>Druga liczba działania</source>
        <translation>Друге число прикладу</translation>
    </message>
    <message>
        <source>Znak równości</source>
        <translation>Знак рівності</translation>
    </message>
    <message>
        <source>Ocena odpowiedzi, a na końcu gry ocena szkolna</source>
        <translation>Оцінка відповіді, а в кінці гри шкільна оцінка</translation>
    </message>
    <message>
        <source>WYNIKI</source>
        <translation>РАХУНОК</translation>
    </message>
    <message>
        <source>Nagłówek liczby odpowiedzi</source>
        <translation>Заголовок рахунку відповідей</translation>
    </message>
    <message>
        <source>Liczba dobrych odpowiedzi</source>
        <translation>Кількість правильних відповідей</translation>
    </message>
    <message>
        <source>Liczba złych odpowiedzi</source>
        <translation>Кількість неправильних відповідей</translation>
    </message>
    <message>
        <source>KONIEC</source>
        <translation>КІНЕЦЬ</translation>
    </message>
    <message>
        <source>Koniec gry, kliknięcie zamyka program</source>
        <translation>Кінець гри, клацання закриває програму</translation>
    </message>
    <message>
        <source>Wynik</source>
        <translation>Відповідь</translation>
    </message>
    <message>
        <source>zadaj przykład</source>
        <translation>дай приклад</translation>
    </message>
    <message>
        <source>Pokazuje nowe działanie</source>
        <translation>Показує новий приклад</translation>
    </message>
    <message>
        <source>sprawdź</source>
        <translation>перевір</translation>
    </message>
    <message>
        <source>Sprawdza wpisany wynik</source>
        <translation>Перевіряє вписану відповідь</translation>
    </message>
    <message>
        <source>Miejsce na nagrodę %1, puste</source>
        <translation>Місце для нагороди %1, порожнє</translation>
    </message>
    <message>
        <source>Miejsce na nagrodę %1, %2</source>
        <translation>Місце для нагороди %1, %2</translation>
    </message>
    <message>
        <source>Nagroda, %1</source>
        <translation>Нагорода, %1</translation>
    </message>
    <message>
        <source>Puste miejsce na nagrodę</source>
        <translation>Порожнє місце для нагороди</translation>
    </message>
    <message>
        <source>Obrazek, %1</source>
        <translation>Малюнок, %1</translation>
    </message>
    <message>
        <source>Gra</source>
        <translation>Гра</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Програма</translation>
    </message>
    <message>
        <source>gra</source>
        <translation>гра</translation>
    </message>
    <message>
        <source>program</source>
        <translation>програма</translation>
    </message>
</context>
<context>
    <name>HelpScreen</name>
    <message>
        <source>opis programu</source>
        <translation>опис програми</translation>
    </message>
    <message>
        <source>zamknij</source>
        <translation>закрий</translation>
    </message>
    <message>
        <source>Opis programu i jego obsługi</source>
        <translation>Опис програми і як нею користуватися</translation>
    </message>
    <message>
        <source>Zamyka opis programu</source>
        <translation>Закриває опис програми</translation>
    </message>
    <message>
        <source>Tematy są pod F10 i strzałką w prawo. Enter daje przykład, wpisz wynik i naciśnij Enter. Po dziesięciu dobrych odpowiedziach dostajesz ocenę. Nowa gra jest w menu gra. Enter zamyka opis.</source>
        <translation>Теми є під F10 і стрілкою вправо. Enter дає приклад, впиши відповідь і натисни Enter. Після десяти правильних відповідей отримаєш оцінку. Нова гра є в меню гра. Enter закриває опис.</translation>
    </message>
    <message>
        <source>Program służy do ćwiczeń pamięciowych działań na liczbach naturalnych. Aby zacząć grę wystarczy wybrać na planszy początkowej odpowiedni temat, a potem przycisnąć przycisk &quot;zadaj przykład&quot;. Po wyświetleniu rachuśki należy wpisać w okienko liczbę, która jest wynikiem rachuśki i nacisnąć przycisk &quot;sprawdź&quot;.Przyciski można obsługiwać myszką lub klawiszem &quot;enter&quot;. Po zakończeniu grę można rozpocząć od nowa wybierając gra/nowa lub wrócić do planszy początkowej wybierając gra/powrót do menu.</source>
        <translation>Програма допомагає тренувати усний рахунок з натуральними числами. Щоб почати гру, вибери на початковому екрані тему, а потім натисни кнопку &quot;дай приклад&quot;. Коли з’явиться приклад, впиши у віконце число, яке є відповіддю, і натисни кнопку &quot;перевір&quot;. Кнопки можна натискати мишкою або клавішею &quot;enter&quot;. Після кінця гри можна почати знову, вибравши гра/нова, або повернутися до початкового екрана, вибравши гра/назад до меню.</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>język, мова, language</source>
        <comment>the menu of languages, its own first</comment>
        <translation>мова, język, language</translation>
    </message>
</context>
<context>
    <name>StartScreen</name>
    <message>
        <source>Rachuśki na liczbach naturalnych</source>
        <translation>Rachuśki на натуральних числах</translation>
    </message>
    <message>
        <source>Tytuł programu</source>
        <translation>Назва програми</translation>
    </message>
    <message>
        <source>Wybierz temat</source>
        <translation>Вибери тему</translation>
    </message>
    <message>
        <source>Tabliczka mnożenia</source>
        <translation>Таблиця множення</translation>
    </message>
    <message>
        <source>Kliknij, aby ćwiczyć tabliczkę mnożenia</source>
        <translation>Клацни, щоб тренувати таблицю множення</translation>
    </message>
    <message>
        <source>dodawanie (do 110)</source>
        <translation>додавання (до 110)</translation>
    </message>
    <message>
        <source>Kliknij, aby ćwiczyć dodawanie</source>
        <translation>Клацни, щоб тренувати додавання</translation>
    </message>
    <message>
        <source>Odejmowanie (do100)</source>
        <translation>Віднімання (до 100)</translation>
    </message>
    <message>
        <source>Kliknij, aby ćwiczyć odejmowanie</source>
        <translation>Клацни, щоб тренувати віднімання</translation>
    </message>
    <message>
        <source>Dzielenie (do 110)</source>
        <translation>Ділення (до 110)</translation>
    </message>
    <message>
        <source>Kliknij, aby ćwiczyć dzielenie</source>
        <translation>Клацни, щоб тренувати ділення</translation>
    </message>
    <message>
        <source>Strzałka do tematu tabliczka mnożenia</source>
        <translation>Стрілка до теми таблиця множення</translation>
    </message>
    <message>
        <source>Strzałka do tematu dodawanie</source>
        <translation>Стрілка до теми додавання</translation>
    </message>
    <message>
        <source>Strzałka do tematu odejmowanie</source>
        <translation>Стрілка до теми віднімання</translation>
    </message>
    <message>
        <source>Strzałka do tematu dzielenie</source>
        <translation>Стрілка до теми ділення</translation>
    </message>
    <message>
        <source>dodawanie</source>
        <translation>додавання</translation>
    </message>
    <message>
        <source>odejmowanie</source>
        <translation>віднімання</translation>
    </message>
    <message>
        <source>mnożenie</source>
        <translation>множення</translation>
    </message>
    <message>
        <source>dzielenie</source>
        <translation>ділення</translation>
    </message>
    <message>
        <source>program</source>
        <translation>програма</translation>
    </message>
    <message>
        <source>informacje</source>
        <translation>про програму</translation>
    </message>
    <message>
        <source>zakończ</source>
        <translation>вихід</translation>
    </message>
    <message>
        <source>wybierz</source>
        <translation>вибери</translation>
    </message>
    <message>
        <source>pomoc</source>
        <translation>довідка</translation>
    </message>
    <message>
        <source>rachuśki na liczbach naturalnych</source>
        <translation>rachuśki на натуральних числах</translation>
    </message>
    <message>
        <source>Wesoły klaun</source>
        <translation>Веселий клоун</translation>
    </message>
    <message>
        <source>Tematy są pod F10 i strzałką w prawo.</source>
        <translation>Теми є під F10 і стрілкою вправо.</translation>
    </message>
</context>
<context>
    <name>feedback</name>
    <message>
        <source>Dobrze  BRAWO!</source>
        <translation>Добре  БРАВО!</translation>
    </message>
    <message>
        <source>Wpisz w okienko liczbę</source>
        <translation>Впиши у віконце число</translation>
    </message>
    <message>
        <source>Źle bo%1%2%3=%4</source>
        <translation>Ні, бо%1%2%3=%4</translation>
    </message>
    <message>
        <source>Dobrych:   %1</source>
        <translation>Добре:   %1</translation>
    </message>
    <message>
        <source>Złych:  %1</source>
        <translation>Погано:  %1</translation>
    </message>
    <message>
        <source>Naucz się!</source>
        <translation>Вивчи це!</translation>
    </message>
    <message>
        <source>Poucz się!</source>
        <translation>Ще повчися!</translation>
    </message>
    <message>
        <source>Dostatecznie!</source>
        <translation>Задовільно!</translation>
    </message>
    <message>
        <source>Nieźle!</source>
        <translation>Непогано!</translation>
    </message>
    <message>
        <source>Bardzo dobrze!</source>
        <translation>Дуже добре!</translation>
    </message>
    <message>
        <source>Świetnie!</source>
        <translation>Чудово!</translation>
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
        <translation>плюс</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>мінус</translation>
    </message>
    <message>
        <source>razy</source>
        <translation>помножити на</translation>
    </message>
    <message>
        <source>podzielić przez</source>
        <translation>поділити на</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 плюс %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 мінус %2</translation>
    </message>
    <message>
        <source>%1 razy %2</source>
        <translation>%1 помножити на %2</translation>
    </message>
    <message>
        <source>%1 podzielić przez %2</source>
        <translation>%1 поділити на %2</translation>
    </message>
    <message>
        <source>Źle, wynik to %1. Złych %2.</source>
        <translation>Ні, відповідь %1. Погано %2.</translation>
    </message>
    <message>
        <source>Dobrze! %1 numer %2, jeszcze %3.</source>
        <translation>Добре! %1 номер %2, ще %3.</translation>
    </message>
    <message>
        <source>Koniec gry, ocena %1. %2 Dobrych %3, złych %4. Aby zagrać jeszcze raz, naciśnij F10 i wybierz nowa.</source>
        <translation>Кінець гри, оцінка %1. %2 Добре %3, погано %4. Щоб зіграти ще раз, натисни F10 і вибери нова.</translation>
    </message>
    <message>
        <source>Naciśnij Enter, a dostaniesz przykład.</source>
        <translation>Натисни Enter, і отримаєш приклад.</translation>
    </message>
    <message>
        <source>Klawiszem Tab przejdź do przycisku zadaj przykład i naciśnij Enter.</source>
        <translation>Клавішею Tab перейди до кнопки дай приклад і натисни Enter.</translation>
    </message>
    <message>
        <source>Nowa gra. Naciśnij Enter, a dostaniesz przykład.</source>
        <translation>Нова гра. Натисни Enter, і отримаєш приклад.</translation>
    </message>
    <message>
        <source>Nowa gra. Klawiszem Tab przejdź do przycisku zadaj przykład i naciśnij Enter.</source>
        <translation>Нова гра. Клавішею Tab перейди до кнопки дай приклад і натисни Enter.</translation>
    </message>
</context>
<context>
    <name>topics</name>
    <message>
        <source>dodawanie</source>
        <translation>додавання</translation>
    </message>
    <message>
        <source>czerwone serce</source>
        <translation>червоне серце</translation>
    </message>
    <message>
        <source>Serce</source>
        <translation>Серце</translation>
    </message>
    <message>
        <source>siedzący biały piesek</source>
        <translation>білий песик, що сидить</translation>
    </message>
    <message>
        <source>odejmowanie</source>
        <translation>віднімання</translation>
    </message>
    <message>
        <source>wesołe zwierzątko z długimi uszami</source>
        <translation>веселе звірятко з довгими вухами</translation>
    </message>
    <message>
        <source>Zwierzątko</source>
        <translation>Звірятко</translation>
    </message>
    <message>
        <source>tabliczka mnożenia</source>
        <translation>таблиця множення</translation>
    </message>
    <message>
        <source>uśmiechnięta buźka</source>
        <translation>усміхнене личко</translation>
    </message>
    <message>
        <source>Buźka</source>
        <translation>Личко</translation>
    </message>
    <message>
        <source>tygrys stojący na przednich łapach</source>
        <translation>тигр, що стоїть на передніх лапах</translation>
    </message>
    <message>
        <source>dzielenie</source>
        <translation>ділення</translation>
    </message>
    <message>
        <source>wznoszący się samolot</source>
        <translation>літак, що злітає</translation>
    </message>
    <message>
        <source>Samolot</source>
        <translation>Літак</translation>
    </message>
    <message>
        <source>lecący trzmiel</source>
        <translation>джміль, що летить</translation>
    </message>
</context>
</TS>
