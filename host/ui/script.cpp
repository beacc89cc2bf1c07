// File: host/ui/script.cpp
//
// The parser of the user's script language.
#include "host/ui/script.h"

#include <cctype>
#include <cstdlib>

#include "host/ui/ui_error.h"

namespace host {

namespace {

// Turns script text into steps, one line at a time. parseScript cuts the text into lines, trims
// them and skips blanks and comments; tokenize splits a remaining line into typed tokens, and a
// LineParser reads them from left to right into one Step. The parser looks one token ahead and
// never steps back, so a branch is settled by the word it consumes. It relies on the End token
// that closes the token list. Errors carry the line number and stop the whole parse, so a caller
// gets either the full list of steps or an exception. quoted goes the other way, writing a text in
// the form tokenize reads.
struct Token {
  enum class Kind { Word, String, Number, Colon, Equals, End };
  Kind kind = Kind::End;
  std::string text;
  double number = 0;
};

// Splits one line into tokens; a malformed string is an error of that line.
std::vector<Token> tokenize(std::string_view s, int line) {
  std::vector<Token> tokens;
  size_t i = 0;
  while (i < s.size()) {
    const char c = s[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == ':') {
      tokens.push_back({Token::Kind::Colon, ":"});
      ++i;
    } else if (c == '=') {
      tokens.push_back({Token::Kind::Equals, "="});
      ++i;
    } else if (c == '"') {
      std::string text;
      // Steps over the opening quote, so that the loop meets only the content and the closing
      // quote.
      ++i;
      bool closed = false;
      while (i < s.size()) {
        char d = s[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        if (d == '\\') {
          // A backslash as the last character leaves the loop with closed still false, so the line
          // is reported as an unclosed text.
          if (i >= s.size()) break;
          const char e = s[i++];
          // d is replaced by the character the escape stands for and appended below. An escaped
          // quote therefore lands in the text without ending it: "a\"b" gives a"b.
          switch (e) {
            case 'n': d = '\n'; break;
            case 'r': d = '\r'; break;
            case 't': d = '\t'; break;
            case '"': d = '"'; break;
            case '\\': d = '\\'; break;
            default: throw ScriptError(line, std::string("unknown escape \\") + e + " in a text");
          }
        }
        text += d;
      }
      if (!closed) throw ScriptError(line, "a text is not closed with \"");
      tokens.push_back({Token::Kind::String, std::move(text)});
    } else if (std::isdigit(static_cast<unsigned char>(c)) || (c == '-' && i + 1 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1])))) {
      // A minus gets here only with a digit right after it; a lone minus ends up as an unexpected
      // character.
      size_t j = i + 1;
      while (j < s.size() && (std::isdigit(static_cast<unsigned char>(s[j])) || s[j] == '.')) ++j;
      // The spelling is kept beside the value because a form edit types the number as written: 007
      // stays "007" there, while its value is 7.
      Token t{Token::Kind::Number, std::string(s.substr(i, j - i))};
      t.number = std::strtod(t.text.c_str(), nullptr);
      tokens.push_back(std::move(t));
      i = j;
    } else if (std::isalpha(static_cast<unsigned char>(c))) {
      size_t j = i + 1;
      while (j < s.size() && (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == '-' || s[j] == '_')) ++j;
      // Hyphens and underscores belong to a word after its first letter, so ord-zu arrives as a
      // single token and can be compared whole.
      tokens.push_back({Token::Kind::Word, std::string(s.substr(i, j - i))});
      i = j;
    } else {
      throw ScriptError(line, std::string("unexpected character '") + c + "'");
    }
  }
  // The End token is added even when nothing else was found. LineParser needs it: peek reads
  // tokens_ without a bounds check.
  tokens.push_back({Token::Kind::End, ""});
  return tokens;
}

// Recursive descent over the tokens of one line. pos_ is the only state that moves, and an object
// serves for one parse call. tokens_ must end with an End token.
class LineParser {
 public:
  LineParser(std::vector<Token> tokens, int line) : tokens_(std::move(tokens)), line_(line) {}

  // The first word decides the form: "in" starts a window step, anything else must be a modal
  // step. Only window steps get step.window, which the driver later dereferences for its window
  // actions.
  Step parse() {
    Step step;
    step.line = line_;
    if (word("in")) {
      step.window = windowRef();
      expect(Token::Kind::Colon, "':' after the window");
      action(step);
    } else {
      modalStep(step);
    }
    // Each branch stops after the tokens it knows, so leftovers are caught here: "close now"
    // parses the close and then fails on 'now'.
    if (peek().kind != Token::Kind::End) fail("unexpected '" + peek().text + "' at the end of the step");
    return step;
  }

 private:
  const Token& peek() const { return tokens_[pos_]; }
  // Returns the current token and moves on, but stays put on the last one, so pos_ never runs past
  // End. The reference points into tokens_ and stays valid after the move.
  const Token& take() { return tokens_[pos_ < tokens_.size() - 1 ? pos_++ : pos_]; }
  [[noreturn]] void fail(const std::string& what) const { throw ScriptError(line_, what); }

  // Consumes the token only on a match. This is what lets callers chain alternatives with else-if:
  // a failed try leaves the position unchanged. A quoted text is a String token, so "yes" in
  // quotes is not the word yes.
  bool word(std::string_view w) {
    if (peek().kind == Token::Kind::Word && peek().text == w) {
      take();
      return true;
    }
    return false;
  }
  void expectWord(std::string_view w) {
    if (!word(w)) fail("expected '" + std::string(w) + "'" + found());
  }
  void expect(Token::Kind kind, const std::string& what) {
    if (peek().kind != kind) fail("expected " + what + found());
    take();
  }
  // Describes the current token for an error, so it must be called before that token is taken.
  std::string found() const {
    return peek().kind == Token::Kind::End ? " at the end of the line" : ", found '" + peek().text + "'";
  }
  std::string string(const std::string& what) {
    if (peek().kind != Token::Kind::String) fail("expected " + what + " in double quotes" + found());
    return take().text;
  }
  // Reads a 1-based number. Zero is refused because fields such as row and cell use 0 for "not
  // given"; fractions are refused because the cast changes them: 2.5 becomes 2, which differs from
  // 2.5.
  int number(const std::string& what) {
    if (peek().kind != Token::Kind::Number) fail("expected " + what + found());
    const double n = take().number;
    if (n < 1 || n != static_cast<int>(n)) fail(what + " must be a whole number from 1");
    return static_cast<int>(n);
  }
  // Nothing is consumed if no text follows; the empty result then means that any text matches.
  std::optional<std::string> optionalString() {
    if (peek().kind == Token::Kind::String) return take().text;
    return std::nullopt;
  }

  WindowRef windowRef() {
    if (peek().kind == Token::Kind::String) return {WindowRef::Kind::Titled, take().text};
    if (word("form")) return {WindowRef::Kind::Form, ""};
    if (word("menu")) return {WindowRef::Kind::Menu, ""};
    fail("expected a window title in double quotes, 'form' or 'menu'" + found());
  }

  std::optional<ControlKind> controlKind() {
    static const std::pair<const char*, ControlKind> kinds[] = {
        {"combo", ControlKind::Combo},     {"check", ControlKind::Check},   {"partner", ControlKind::Partner},
        {"payer", ControlKind::Payer},     {"button", ControlKind::Button}, {"list", ControlKind::List},
    };
    // At most one entry matches and its word is consumed. Without a match the position is
    // unchanged, so controlRef can go on to read a bare name.
    for (const auto& [name, kind] : kinds) {
      if (word(name)) return kind;
    }
    return std::nullopt;
  }

  // Accepts a kind, a name or a number in these mixes: "OK" alone, combo "Bank", combo 2, or just
  // combo, which counts as combo 1. Name and order are never both set.
  ControlRef controlRef() {
    ControlRef ref;
    ref.kind = controlKind();
    if (peek().kind == Token::Kind::String) {
      ref.name = take().text;
    } else if (peek().kind == Token::Kind::Number) {
      ref.order = number("the control's number");
    } else if (ref.kind) {
      ref.order = 1;
    } else {
      fail("expected a control: a caption or label in double quotes, or a kind and a number" + found());
    }
    // An order counts among controls of one kind, so "press 2" has nothing to count in and is
    // refused.
    if (!ref.kind && ref.order) fail("a control named by its number needs its kind (combo 2, check 1, ...)");
    // Row and column come as a pair: "list row 2 column 3" gives order 1, row 2, column 3, and a
    // row without its column is an error.
    if (word("row")) {
      ref.row = number("the row number");
      expectWord("column");
      ref.column = number("the column number");
    }
    return ref;
  }

  StepValue value() {
    StepValue v;
    if (peek().kind == Token::Kind::String) {
      v.text = take().text;
    } else if (word("yes")) {
      v.kind = StepValue::Kind::Yes;
    } else if (word("no")) {
      v.kind = StepValue::Kind::No;
    } else if (word("item")) {
      v.kind = StepValue::Kind::Item;
      v.number = number("the item number");
    } else if (word("record")) {
      v.kind = StepValue::Kind::Record;
      v.number = number("the record number");
    } else if (peek().kind == Token::Kind::Number) {
      v.kind = StepValue::Kind::Number;
      // Both the spelling and the value are kept. A plain number may be negative or fractional,
      // unlike item and record numbers, which go through number().
      v.text = peek().text;
      v.number = take().number;
    } else {
      fail("expected a value: a text in double quotes, yes, no, item N, record N or a number" + found());
    }
    return v;
  }

  // A page or box edit takes a text; a plain number is taken as its text.
  std::string editText() {
    expect(Token::Kind::Equals, "'='");
    if (peek().kind == Token::Kind::Number) return take().text;
    return string("the text to type");
  }

  // Reads the part after the colon. step.window must already be set, since the form-only verbs
  // depend on its kind.
  void action(Step& step) {
    using V = Step::Verb;
    // Form-only verbs are tested after this flag, so in other windows their word is not consumed
    // and the error can still quote it. Naming the form by its title does not enable them; the
    // step has to say "in form".
    const bool inForm = step.window->kind == WindowRef::Kind::Form;
    if (word("press")) {
      step.verb = V::Press;
      step.control = controlRef();
    } else if (word("tick")) {
      step.verb = V::Tick;
      step.control = controlRef();
    } else if (word("untick")) {
      step.verb = V::Untick;
      step.control = controlRef();
    } else if (word("set")) {
      step.verb = V::Set;
      step.control = controlRef();
      expect(Token::Kind::Equals, "'='");
      step.value = value();
    } else if (word("close")) {
      step.verb = V::Close;
    } else if (word("choose")) {
      step.verb = V::Choose;
      // "choose 3" becomes item 3; a quoted text keeps the default kind Text. The driver tells the
      // two apart by that kind.
      if (peek().kind == Token::Kind::Number) {
        step.value.kind = StepValue::Kind::Item;
        step.value.number = number("the item number");
      } else {
        step.value.text = string("the item");
      }
    } else if (word("dismiss")) {
      step.verb = V::Dismiss;
    } else if (inForm && word("edit")) {
      if (word("page")) {
        step.verb = V::EditField;
        step.page = number("the page number");
        expectWord("field");
        step.field = number("the field number");
      } else if (word("box")) {
        step.verb = V::EditBox;
        step.box = number("the box number");
        // Without "cell" the field stays 0, and that 0 is passed on to the box edit.
        if (word("cell")) step.cell = number("the cell number");
      } else if (word("ord-zu")) {
        step.verb = V::EditOrdZu;
        expectWord("field");
        step.field = number("the field number");
      } else {
        fail("expected 'page', 'box' or 'ord-zu' after 'edit'" + found());
      }
      // Shared by the three edit forms, which all end in '=' and the text to type.
      step.value.text = editText();
    } else if (inForm && word("select")) {
      step.verb = V::SelectTab;
      expectWord("tab");
      step.tab = number("the tab number");
    } else if (inForm && word("switch")) {
      step.verb = V::SwitchEmployee;
      expectWord("employee");
      // Only value.number carries the record number; value.kind keeps its default and is not
      // consulted for this verb.
      step.value.number = number("the employee's record number");
    } else if (inForm && word("save")) {
      step.verb = V::Save;
    } else {
      fail("unknown action" + found());
    }
  }

  // Reads steps that answer the host's own boxes. They leave step.window empty.
  void modalStep(Step& step) {
    using V = Step::Verb;
    if (word("see")) {
      if (word("failure")) {
        step.verb = V::SeeFailure;
      } else if (word("information")) {
        step.verb = V::SeeInformation;
      } else {
        fail("expected 'failure' or 'information' after 'see'" + found());
      }
      step.text = optionalString();
    } else if (word("answer")) {
      step.verb = V::Answer;
      step.yes = yesNo();
      step.text = optionalString();
    } else if (word("always")) {
      expectWord("answer");
      step.verb = V::AlwaysAnswer;
      step.yes = yesNo();
    } else if (word("choose")) {
      if (word("printer")) {
        step.verb = V::ChoosePrinter;
      } else if (word("file")) {
        step.verb = V::ChooseFile;
      } else {
        fail("expected 'printer' or 'file' after 'choose' (a step in a window starts with 'in')" + found());
      }
      // Both choices store their target in path; the verb tells which one it is.
      step.path = string("the file's path");
    } else if (word("cancel")) {
      if (word("printer")) {
        step.verb = V::CancelPrinter;
      } else if (word("file")) {
        step.verb = V::CancelFile;
      } else {
        fail("expected 'printer' or 'file' after 'cancel'" + found());
      }
    } else {
      fail("unknown step" + found() + " (steps in a window start with 'in')");
    }
  }

  bool yesNo() {
    if (word("yes")) return true;
    if (word("no")) return false;
    fail("expected 'yes' or 'no'" + found());
  }

  std::vector<Token> tokens_;
  size_t pos_ = 0;
  int line_;
};

}  // namespace

std::vector<Step> parseScript(std::string_view text) {
  std::vector<Step> steps;
  int line = 0;
  size_t start = 0;
  // The bound is inclusive, so an empty text still makes one pass. With no newline left, end is
  // text.size() and start becomes one more, which ends the loop.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    // Blank and comment lines are counted too, so error numbers agree with the user's text.
    ++line;
    // Blanks, tabs and a carriage return around the step are not part of it.
    std::string_view source = text.substr(start, end - start);
    while (!source.empty() && (source.back() == '\r' || source.back() == ' ' || source.back() == '\t')) source.remove_suffix(1);
    while (!source.empty() && (source.front() == ' ' || source.front() == '\t')) source.remove_prefix(1);
    // '#' marks a comment only at the start of a trimmed line; after a step it is an unexpected
    // character.
    if (!source.empty() && source.front() != '#') {
      Step step = LineParser(tokenize(source, line), line).parse();
      step.source = std::string(source);
      steps.push_back(std::move(step));
    }
    start = end + 1;
  }
  return steps;
}

// Escapes exactly the five characters tokenize can unescape, so the result reads back as the same
// text. Line breaks become \n and \r, which keeps the output on one line.
std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: out += c;
    }
  }
  return out + "\"";
}

}  // namespace host
