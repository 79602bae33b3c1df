#pragma once

namespace el {

// A foreground (0-15) and a background (0-7) of the text palette.
struct ColorPair {
  int fg;
  int bg;
  friend bool operator==(const ColorPair&, const ColorPair&) = default;
};

// Every colour pair the screens use, named for what it colours: the one
// place that knows the text palette's numbers. The terminal backend and the
// text reports turn a number into the terminal's own colour (AnsiColour).
class Palette {
  // The text palette, in its own order.
  static constexpr int Black = 0;
  static constexpr int Blue = 1;
  static constexpr int Green = 2;
  static constexpr int Cyan = 3;
  static constexpr int Red = 4;
  static constexpr int Brown = 6;
  static constexpr int LightGrey = 7;
  static constexpr int DarkGrey = 8;
  static constexpr int LightBlue = 9;
  static constexpr int LightGreen = 10;
  static constexpr int LightCyan = 11;
  static constexpr int LightRed = 12;
  static constexpr int Yellow = 14;
  static constexpr int White = 15;

 public:
  // The console's own colours, at start and as the program ends.
  static constexpr ColorPair Plain{LightGrey, Black};
  // What a window larger than the page shows beyond it, and a message the
  // terminal shows in place of the page (in a window too small for it).
  static constexpr ColorPair BeyondPage{Black, Black};
  static constexpr ColorPair WindowMessage{LightGrey, Black};

  // The drill screen.
  static constexpr ColorPair DrillBackdrop{White, Black};
  static constexpr ColorPair Fill{Black, LightGrey};  // the fill and its key legend
  static constexpr ColorPair LegendEscKey{Red, LightGrey};
  static constexpr ColorPair Frame{Yellow, Black};  // frames on black, and text in them
  static constexpr ColorPair MenuBar{Black, Cyan};  // also pop-up boxes and their rows
  static constexpr ColorPair MenuHighlight{White, Black};
  static constexpr ColorPair GrammarPanel{White, Blue};  // article type, case, gender
  static constexpr ColorPair PhrasePanel{White, Red};
  static constexpr ColorPair FlagRow{White, Red};  // the flag, notices, prompts on row 21
  static constexpr ColorPair BottomBand{White, Cyan};
  static constexpr ColorPair ClockBox{White, Cyan};
  static constexpr ColorPair QuestionNumber{White, Black};
  static constexpr ColorPair ContinuePrompt{Black, Cyan};  // on row 25

  // The evaluation, the title window and the reference screens.
  static constexpr ColorPair ResultsText{White, Black};
  static constexpr ColorPair TitleNote{LightGreen, Black};
  static constexpr ColorPair TitlePanel{White, Blue};
  static constexpr ColorPair TitleAcknowledgement{LightBlue, Blue};
  static constexpr ColorPair ReferenceText{White, Black};  // also the weak ending "en"
  static constexpr ColorPair StrongEnding{LightGreen, Black};
  static constexpr ColorPair WeakEnding{Yellow, Black};
  static constexpr ColorPair NoEnding{LightCyan, Black};
  static constexpr ColorPair ReferenceHeading{LightRed, Black};
  // A chart's cell of the question asked, in the colours of its kind.
  static constexpr ColorPair AskedCell(ColorPair pair) { return {pair.fg, Blue}; }

  // The manual reader.
  static constexpr ColorPair ReaderKey{Red, LightGrey};  // Esc, and its pop-ups' prompt
  static constexpr ColorPair ReaderMenu{Black, LightGrey};
  static constexpr ColorPair ReaderMenuOff{LightGrey, LightGrey};  // entries it does not offer
  static constexpr ColorPair ReaderFrame{LightGreen, Black};
  static constexpr ColorPair ReaderTitle{White, Black};
  static constexpr ColorPair ReaderKeyLegend{LightRed, Black};
  static constexpr ColorPair ReaderText{Yellow, Black};
  static constexpr ColorPair ReaderEntry{White, Red};  // the menu entry of an open pop-up
  static constexpr ColorPair ReaderPopup{Black, LightGrey};

  // A mode beyond the design's drill: the mark that says it is on, the
  // reasons on the bottom band and the map of endings after a run.
  static constexpr ColorPair ModeMark{White, Green};
  static constexpr ColorPair Reason{White, Cyan};  // on the bottom band
  static constexpr ColorPair MapBand{Black, Cyan};
  static constexpr ColorPair MapFrame{Cyan, Black};
  static constexpr ColorPair MapText{LightGrey, Black};
  static constexpr ColorPair MapHeading{LightCyan, Black};
  static constexpr ColorPair MapRule{Cyan, Black};
  static constexpr ColorPair MapLabel{White, Black};
  // A cell's box: red for what was missed, through brown and yellow to
  // green for what is known; grey for what was never asked.
  static constexpr ColorPair MapBoxes[] = {{DarkGrey, Black}, {LightRed, Black},
                                           {Brown, Black},    {Yellow, Black},
                                           {Green, Black},    {LightGreen, Black}};
};

}  // namespace el
