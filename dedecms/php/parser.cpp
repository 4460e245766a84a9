/*
 * Turns PHP code into a tree of Node values by recursive descent: Tokenize supplies the tokens,
 * Statement reads statements, and expressions descend LowOr → LowXor → LowAnd → Assignment →
 * Ternary → Coalesce → BinaryLevel → Unary → Power → Postfix → Primary, so each layer binds
 * tighter than the one that calls it. Code PHP itself would reject throws SyntaxError with a
 * position, while valid PHP this interpreter does not run throws Unsupported. One depth counter,
 * raised by Depth guards and passed on to sub-parsers for {$…} in strings, caps recursion, and
 * Sealed caps the height of left-leaning chains. ParseStatements is the entry point.
 */
#include "dedecms/php/parser.h"

#include <algorithm>
#include <utility>

namespace zentaro::dedecms::php {

namespace {

// Deeper nesting than templates ever write is refused rather than recursed
// into: about 30 parentheses, blocks or quoted {$…} inside each other.
constexpr int kMaxDepth = 100;
// Chains (a . b . c …, $a[1][2]…, a ? b : c ? …) make trees as tall as they
// are long; taller than this is refused.
constexpr int kMaxHeight = 200;

// ASCII-only lowercasing, so keywords match in any case as PHP's do, while bytes at or above 0x80
// are left unchanged.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    }
    return out;
}

NodePtr Make(Node::Kind kind) { return std::make_unique<Node>(kind); }

NodePtr MakeLiteral(Value v) {
    NodePtr node = Make(Node::Kind::Literal);
    node->value = std::move(v);
    return node;
}

bool IsAssignOperator(const std::string& op) {
    return op == "=" || op == ".=" || op == "+=" || op == "-=" || op == "*=" || op == "/=" || op == "%=" ||
           op == "**=" || op == "?\?=" || op == "&=" || op == "|=" || op == "^=" || op == "<<=" || op == ">>=";
}

// Sets the node's height from its kids'; refuses a tree too tall to run.
NodePtr Sealed(NodePtr node) {
    // A node sits one level above its tallest non-null kid; a left-leaning chain of over
    // kMaxHeight operators is refused here instead of later overflowing a recursive walk.
    for (const auto& kid : node->kids) {
        if (kid) node->height = std::max(node->height, kid->height + 1);
    }
    if (node->height > kMaxHeight) throw Unsupported{"表达式过长"};
    return node;
}

bool IsLvalue(const Node& node) { return node.kind == Node::Kind::Variable || node.kind == Node::Kind::Index; }

class Parser {
public:
    // The depth starts from the caller's value, so a sub-parser for a string's {$…} counts toward
    // the same limit as the code around it.
    explicit Parser(std::vector<Token> tokens, int depth = 0) : tokens_(std::move(tokens)), depth_(depth) {}

    NodePtr Statements() {
        NodePtr block = Make(Node::Kind::Block);
        while (!AtEnd()) block->kids.push_back(Statement());
        return block;
    }

    NodePtr WholeExpression() {
        NodePtr e = Expression();
        if (!AtEnd()) throw Unsupported{"表达式后面还有无法理解的内容"};
        return e;
    }

private:
    const Token& Peek(std::size_t ahead = 0) const {
        const std::size_t i = pos_ + ahead;
        // Reading past the end returns the last token, so lookahead keeps seeing End as long as
        // the list ends with one.
        return i < tokens_.size() ? tokens_[i] : tokens_.back();
    }
    bool AtEnd() const { return Peek().kind == Token::Kind::End; }
    bool IsOp(std::string_view op, std::size_t ahead = 0) const {
        return Peek(ahead).kind == Token::Kind::Operator && Peek(ahead).text == op;
    }
    bool IsKeyword(std::string_view word) const {
        return Peek().kind == Token::Kind::Name && Lower(Peek().text) == word;
    }
    Token Take() {
        Token t = Peek();
        // Never moves past the last token, so calling Take repeatedly at End keeps returning End.
        if (pos_ < tokens_.size() - 1) ++pos_;
        return t;
    }
    // Whether PHP 7 itself refuses the token that stands where `what` was
    // needed. Every construct this parser reads is read as PHP reads it, so
    // a wrong token is PHP's parse error, except instanceof, the one word
    // PHP goes on with after an expression (and, or, xor are read already).
    bool PhpRefusesHere() const {
        return Peek().kind != Token::Kind::Name || Lower(Peek().text) != "instanceof";
    }
    // PHP's parse error at the token in hand.
    [[noreturn]] void Fail(std::string problem) const { throw SyntaxError{std::move(problem), Peek().at}; }
    [[noreturn]] static void FailAt(std::string problem, std::size_t at) { throw SyntaxError{std::move(problem), at}; }

    // Three outcomes: the operator is consumed, the code ends or holds a token PHP rejects here
    // (SyntaxError), or the next word is instanceof, which PHP accepts but this parser does not
    // (Unsupported).
    void Expect(std::string_view op) {
        if (IsOp(op)) {
            Take();
            return;
        }
        if (AtEnd()) Fail("代码不完整：缺少 " + std::string(op) + "，DedeCMS 会因语法错误停止生成页面");
        if (PhpRefusesHere()) Fail("语法错误：此处应为 " + std::string(op) + "，DedeCMS 会因语法错误停止生成页面");
        throw Unsupported{"此处应为 " + std::string(op)};
    }
    void EndStatement() {
        if (IsOp(";")) {
            Take();
            return;
        }
        if (AtEnd()) Fail("语句末尾缺少分号，DedeCMS 会因语法错误停止生成页面");
        if (PhpRefusesHere()) Fail("语法错误：语句后缺少分号，DedeCMS 会因语法错误停止生成页面");
        throw Unsupported{"语句后面还有无法理解的内容"};
    }

    // Counts nesting while a reading function is active; the destructor lowers the count again
    // when that function returns or throws.
    struct Depth {
        explicit Depth(int& d) : depth(d) {
            if (++depth > kMaxDepth) throw Unsupported{"代码嵌套过深"};
        }
        ~Depth() { --depth; }
        int& depth;
    };

    NodePtr Statement() {
        Depth guard(depth_);
        // Text outside <?php … ?> runs as an echo of its literal value.
        if (Peek().kind == Token::Kind::InlineHtml) {
            NodePtr node = Make(Node::Kind::Echo);
            node->kids.push_back(MakeLiteral(Take().value));
            return node;
        }
        if (IsOp(";")) {
            Take();
            // A lone ";" becomes an empty block, so the tree needs no separate kind for an empty
            // statement.
            return Make(Node::Kind::Block);
        }
        if (IsOp("{")) {
            Take();
            NodePtr block = Make(Node::Kind::Block);
            while (!IsOp("}")) {
                if (AtEnd()) Fail("代码不完整：缺少 }，DedeCMS 会因语法错误停止生成页面");
                block->kids.push_back(Statement());
            }
            Take();
            return block;
        }
        if (Peek().kind == Token::Kind::Name) {
            const std::string word = Lower(Peek().text);
            if (word == "if") return IfStatement();
            if (word == "global") {
                Take();
                NodePtr node = Make(Node::Kind::Global);
                do {
                    if (Peek().kind != Token::Kind::Variable) throw Unsupported{"global 后应为变量"};
                    node->names.push_back(Take().text);
                } while (IsOp(",") && (Take(), true));
                EndStatement();
                return node;
            }
            if (word == "echo" || word == "print") {
                Take();
                NodePtr node = Make(Node::Kind::Echo);
                node->kids.push_back(Expression());
                // print takes one expression; only echo reads a comma-separated list.
                while (word == "echo" && IsOp(",")) {
                    Take();
                    node->kids.push_back(Expression());
                }
                EndStatement();
                return node;
            }
            if (word == "return") {
                Take();
                NodePtr node = Make(Node::Kind::Return);
                // A return without a value leaves the node with no kids.
                if (!IsOp(";") && !AtEnd()) node->kids.push_back(Expression());
                EndStatement();
                return node;
            }
            // unset is a statement only when "(" follows; otherwise the word falls through to the
            // expression path.
            if (word == "unset" && IsOp("(", 1)) {
                Take();
                Take();
                NodePtr node = Make(Node::Kind::Unset);
                while (!IsOp(")")) {
                    node->kids.push_back(Expression());
                    if (!IsLvalue(*node->kids.back())) throw Unsupported{"unset 的参数应为变量"};
                    if (!IsOp(",")) break;
                    Take();
                }
                Expect(")");
                EndStatement();
                return node;
            }
            // else and elseif are consumed by IfStatement, so meeting one here means no if
            // precedes it.
            if (word == "else" || word == "elseif") throw Unsupported{"else 前没有 if"};
            if (word == "for" || word == "foreach" || word == "while") return Loop(word);
            if (word == "break" || word == "continue") {
                // PHP refuses them outside a loop when it compiles the code, reached or not.
                if (loops_ == 0) Fail("循环外的 " + word + "，DedeCMS 会因错误停止生成页面");
                Take();
                if (Peek().kind == Token::Kind::Number) {
                    // Only "break 1" or "continue 1" is allowed, which means the same as no number
                    // at all.
                    if (!(Peek().value.IsInt() && Peek().value.AsInt() == 1)) throw Unsupported{"不支持跳出多层循环"};
                    Take();
                }
                EndStatement();
                return Make(word == "break" ? Node::Kind::Break : Node::Kind::Continue);
            }
            // Statements that are valid PHP but outside what this interpreter runs.
            static const char* const kBeyond[] = {"do", "switch", "function", "class",
                                                  "try", "throw", "goto", "declare", "namespace", "use", "static",
                                                  "const", "include", "include_once", "require", "require_once",
                                                  "exit", "die", "eval", "new", "list", "endfor", "endforeach",
                                                  "endwhile"};
            for (const char* k : kBeyond) {
                if (word == k) throw Unsupported{"不支持 " + word + " 语句"};
            }
        }
        // Anything else is an expression followed by ";".
        NodePtr node = Make(Node::Kind::ExprStatement);
        node->kids.push_back(Expression());
        EndStatement();
        return node;
    }

    // A run of expressions separated by commas, up to `end`, as a block.
    NodePtr ExpressionList(std::string_view end) {
        NodePtr block = Make(Node::Kind::Block);
        while (!IsOp(end)) {
            NodePtr statement = Make(Node::Kind::ExprStatement);
            statement->kids.push_back(Expression());
            block->kids.push_back(std::move(statement));
            if (!IsOp(",")) break;
            Take();
        }
        Expect(end);
        return block;
    }

    // Kids by kind: For has init, condition, step and body blocks; While has condition and body;
    // Foreach has subject, key or null, value target and body. Targets are read with
    // Postfix(false), so `=` after them is not taken as assignment.
    NodePtr Loop(const std::string& word) {
        Depth guard(depth_);
        Take();
        Expect("(");
        NodePtr node;
        if (word == "for") {
            node = Make(Node::Kind::For);
            node->kids.push_back(ExpressionList(";"));
            node->kids.push_back(ExpressionList(";"));
            node->kids.push_back(ExpressionList(")"));
        } else if (word == "while") {
            node = Make(Node::Kind::While);
            node->kids.push_back(Expression());
            Expect(")");
        } else {
            node = Make(Node::Kind::Foreach);
            node->kids.push_back(Expression());
            if (!IsKeyword("as")) Fail("foreach 缺少 as，DedeCMS 会因语法错误停止生成页面");
            Take();
            if (IsOp("&")) throw Unsupported{"不支持引用"};
            NodePtr first = Postfix(false);
            if (!IsLvalue(*first)) throw Unsupported{"foreach 的目标应为变量"};
            if (IsOp("=>")) {
                Take();
                if (IsOp("&")) throw Unsupported{"不支持引用"};
                NodePtr value = Postfix(false);
                if (!IsLvalue(*value)) throw Unsupported{"foreach 的目标应为变量"};
                node->kids.push_back(std::move(first));
                node->kids.push_back(std::move(value));
            } else {
                node->kids.push_back(nullptr);
                node->kids.push_back(std::move(first));
            }
            Expect(")");
        }
        // PHP's colon form with endfor, endforeach or endwhile is refused before the body is read.
        if (IsOp(":")) throw Unsupported{"不支持 " + word + " (): … end" + word + "; 写法"};
        // Only the body counts as inside the loop, so a break in the loop header is not accepted.
        ++loops_;
        node->kids.push_back(Statement());
        --loops_;
        return node;
    }

    // Kids are condition, then-branch and else-branch or null. elseif and `else if` both recurse
    // into IfStatement, so a chain becomes nested If nodes.
    NodePtr IfStatement() {
        Depth guard(depth_);
        Take();  // if / elseif
        Expect("(");
        NodePtr node = Make(Node::Kind::If);
        node->kids.push_back(Expression());
        Expect(")");
        if (IsOp(":")) throw Unsupported{"不支持 if (): … endif; 写法"};
        node->kids.push_back(Statement());
        if (IsKeyword("elseif")) {
            node->kids.push_back(IfStatement());
        } else if (IsKeyword("else")) {
            Take();
            if (IsKeyword("if")) node->kids.push_back(IfStatement());
            else node->kids.push_back(Statement());
        } else {
            node->kids.push_back(nullptr);
        }
        return node;
    }

    NodePtr Expression() { return LowOr(); }

    NodePtr Binary(NodePtr left, const std::string& op, NodePtr right, Node::Kind kind = Node::Kind::Binary) {
        NodePtr node = Make(kind);
        node->name = op;
        node->kids.push_back(std::move(left));
        node->kids.push_back(std::move(right));
        return Sealed(std::move(node));
    }

    // `or`, `xor` and `and` bind looser than assignment, so `$a = f() or g()` assigns f()'s result
    // before g() is considered.
    NodePtr LowOr() {
        NodePtr left = LowXor();
        while (IsKeyword("or")) {
            Take();
            left = Binary(std::move(left), "||", LowXor(), Node::Kind::Logical);
        }
        return left;
    }
    NodePtr LowXor() {
        NodePtr left = LowAnd();
        while (IsKeyword("xor")) {
            Take();
            left = Binary(std::move(left), "xor", LowAnd(), Node::Kind::Logical);
        }
        return left;
    }
    NodePtr LowAnd() {
        NodePtr left = Assignment();
        while (IsKeyword("and")) {
            Take();
            left = Binary(std::move(left), "&&", Assignment(), Node::Kind::Logical);
        }
        return left;
    }

    // Assignment itself is recognised in Postfix; this layer adds a depth guard because the right
    // side of `=` re-enters it.
    NodePtr Assignment() {
        Depth guard(depth_);
        // A variable followed by an assignment is taken where it stands (see Postfix).
        return Ternary();
    }

    NodePtr Ternary() {
        NodePtr cond = Coalesce();
        // PHP 7 reads a ? b : c ? d : e from the left.
        while (IsOp("?")) {
            Take();
            NodePtr node = Make(Node::Kind::Ternary);
            node->kids.push_back(std::move(cond));
            // The short form `a ?: b` stores null as the middle kid.
            if (IsOp(":")) {
                node->kids.push_back(nullptr);
            } else {
                // Between ? and : any full expression may stand, since the colon delimits it.
                node->kids.push_back(Expression());
            }
            Expect(":");
            // Reading only Coalesce after the colon makes `a ? b : c ? d : e` group as `(a ? b :
            // c) ? d : e`.
            node->kids.push_back(Coalesce());
            cond = Sealed(std::move(node));
        }
        return cond;
    }

    NodePtr Coalesce() {
        NodePtr left = BinaryLevel(0);
        if (IsOp("??")) {
            Take();
            Depth guard(depth_);
            NodePtr node = Make(Node::Kind::Coalesce);
            node->kids.push_back(std::move(left));
            node->kids.push_back(Coalesce());
            return node;
        }
        return left;
    }

    // Binary operators from loosest to tightest, as PHP 7 ranks them
    // (`.` ranks with + and -; PHP 8 put it below them).
    static int LevelOf(const Token& t) {
        if (t.kind != Token::Kind::Operator) return -1;
        const std::string& op = t.text;
        if (op == "||") return 0;
        if (op == "&&") return 1;
        if (op == "|") return 2;
        if (op == "^") return 3;
        if (op == "&") return 4;
        if (op == "==" || op == "!=" || op == "===" || op == "!==" || op == "<>" || op == "<=>") return 5;
        if (op == "<" || op == "<=" || op == ">" || op == ">=") return 6;
        if (op == "<<" || op == ">>") return 7;
        if (op == "+" || op == "-" || op == ".") return 8;
        if (op == "*" || op == "/" || op == "%") return 9;
        return -1;
    }

    // Each level reads operands one level tighter and loops, so equal operators group from the
    // left: `1 - 2 - 3` is `(1 - 2) - 3`.
    NodePtr BinaryLevel(int level) {
        if (level > 9) return Unary();
        NodePtr left = BinaryLevel(level + 1);
        while (LevelOf(Peek()) == level) {
            std::string op = Take().text;
            // `<>` is stored as "!=" so that later stages handle one spelling.
            if (op == "<>") op = "!=";
            NodePtr right = BinaryLevel(level + 1);
            const bool logical = op == "||" || op == "&&";
            left = Binary(std::move(left), op, std::move(right), logical ? Node::Kind::Logical : Node::Kind::Binary);
            // Comparisons do not chain in PHP 7: after `1 < 2`, another `<` is a parse error.
            if ((level == 5 || level == 6) && LevelOf(Peek()) == level) Fail("比较运算符不能连用，DedeCMS 会因语法错误停止生成页面");
        }
        return left;
    }

    NodePtr Unary() {
        Depth guard(depth_);
        const Token& t = Peek();
        // The operand is read through Unary, so -2 ** 2 reads 2 ** 2 first and gives -4.
        if (t.kind == Token::Kind::Operator && (t.text == "!" || t.text == "-" || t.text == "+" || t.text == "~" || t.text == "@")) {
            const std::string op = Take().text;
            NodePtr node = Make(Node::Kind::Unary);
            node->name = op;
            // `!` takes a comparison-free operand in PHP, but unary minus binds to **'s result.
            node->kids.push_back(Unary());
            return node;
        }
        if (t.kind == Token::Kind::Operator && (t.text == "++" || t.text == "--")) {
            const std::string op = Take().text;
            // A prefix ++ or -- needs a variable or index; Postfix(false) stops before any `=`
            // that follows.
            NodePtr target = Postfix(false);
            if (!IsLvalue(*target)) throw Unsupported{op + " 只能用于变量"};
            NodePtr node = Make(Node::Kind::Increment);
            node->name = op;
            node->prefix = true;
            node->kids.push_back(std::move(target));
            return node;
        }
        if (t.kind == Token::Kind::Cast) {
            NodePtr node = Make(Node::Kind::Cast);
            node->name = Take().text;
            node->kids.push_back(Unary());
            return node;
        }
        return Power();
    }

    // The right side goes through Unary, which reaches Power again, so ** is right-associative: 2
    // ** 3 ** 2 is 2 ** 9, and 2 ** -1 is accepted.
    NodePtr Power() {
        NodePtr base = Postfix(true);
        if (IsOp("**")) {
            Take();
            return Binary(std::move(base), "**", Unary());
        }
        return base;
    }

    NodePtr Postfix(bool allowAssign) {
        NodePtr e = Primary();
        for (;;) {
            if (IsOp("[") || IsOp("{")) {
                // A brace index applies only to a variable or index, so `{` after other
                // expressions ends the postfix chain.
                if (IsOp("{") && !IsLvalue(*e)) break;
                const std::string close = IsOp("[") ? "]" : "}";
                Take();
                NodePtr node = Make(Node::Kind::Index);
                node->kids.push_back(std::move(e));
                if (!IsOp(close)) node->kids.push_back(Expression());
                Expect(close);
                e = Sealed(std::move(node));
            } else if (IsOp("->") && Peek(1).kind == Token::Kind::Name && IsOp("(", 2)) {
                // $dsql->GetOne(…): the host answers the objects a page has.
                Take();
                NodePtr node = Make(Node::Kind::MethodCall);
                node->name = Take().text;
                node->kids.push_back(std::move(e));
                for (auto& argument : Arguments()) node->kids.push_back(std::move(argument));
                e = Sealed(std::move(node));
            } else if (IsOp("->") || IsOp("::")) {
                throw Unsupported{"不支持对象和类（-> 与 ::）"};
            } else if (IsOp("(") && e->kind != Node::Kind::Constant) {
                throw Unsupported{"不支持以变量为函数名的调用"};
            } else {
                break;
            }
        }
        if (IsLvalue(*e)) {
            if (IsOp("++") || IsOp("--")) {
                NodePtr node = Make(Node::Kind::Increment);
                node->name = Take().text;
                node->kids.push_back(std::move(e));
                return node;
            }
            // The right side is read through Assignment, so `$a = $b = 1` assigns from the right;
            // taking `=` where the variable stands lets `!$a = f()` parse as PHP reads it.
            if (allowAssign && Peek().kind == Token::Kind::Operator && IsAssignOperator(Peek().text)) {
                NodePtr node = Make(Node::Kind::Assign);
                node->name = Take().text;
                if (node->name == "=" && IsOp("&")) throw Unsupported{"不支持引用赋值 =&"};
                node->kids.push_back(std::move(e));
                node->kids.push_back(Assignment());
                return node;
            }
        }
        // `$a[]` with no key is allowed only as an assignment target, where the branch above has
        // already returned.
        if (e->kind == Node::Kind::Index && e->kids.size() == 1) Fail("[] 只能用于赋值，DedeCMS 会因错误停止生成页面");
        return e;
    }

    std::vector<NodePtr> Arguments() {
        Expect("(");
        std::vector<NodePtr> args;
        // A trailing comma is accepted: after `f(a,` the loop sees ")" and stops.
        while (!IsOp(")")) {
            if (IsOp("...")) throw Unsupported{"不支持 ... 参数展开"};
            args.push_back(Expression());
            if (!IsOp(",")) break;
            Take();
        }
        Expect(")");
        return args;
    }

    // Kids come in pairs, key or null followed by value, so `[1, 'k' => 2]` gives null, 1, 'k', 2.
    NodePtr ArrayItems(std::string_view close) {
        NodePtr node = Make(Node::Kind::ArrayLiteral);
        while (!IsOp(close)) {
            NodePtr first = Expression();
            if (IsOp("=>")) {
                Take();
                node->kids.push_back(std::move(first));
                node->kids.push_back(Expression());
            } else {
                node->kids.push_back(nullptr);
                node->kids.push_back(std::move(first));
            }
            if (!IsOp(",")) break;
            Take();
        }
        Expect(close);
        return node;
    }

    NodePtr Primary() {
        Depth guard(depth_);
        // The token is taken first, so errors below report its own position.
        Token t = Take();
        switch (t.kind) {
        case Token::Kind::Variable: {
            NodePtr node = Make(Node::Kind::Variable);
            node->name = t.text;
            return node;
        }
        case Token::Kind::Number:
        case Token::Kind::String: return MakeLiteral(t.value);
        // The position moves past the opening quote, so offsets inside the string map back into
        // the code.
        case Token::Kind::Interpolated: return Interpolated(t.text, t.at + 1);
        case Token::Kind::Name: {
            const std::string word = Lower(t.text);
            if (word == "array" && IsOp("(")) {
                Take();
                return ArrayItems(")");
            }
            if (word == "isset" || word == "empty") {
                std::vector<NodePtr> args = Arguments();
                // isset needs at least one argument and empty exactly one; isset accepts only
                // variables and indexes.
                if (args.empty() || (word == "empty" && args.size() != 1)) Fail(word + "() 的参数有误");
                NodePtr node = Make(word == "isset" ? Node::Kind::Isset : Node::Kind::Empty);
                for (auto& a : args) {
                    if (word == "isset" && !IsLvalue(*a)) Fail("isset() 只能用于变量");
                    node->kids.push_back(std::move(a));
                }
                return node;
            }
            // Words that start constructs this interpreter does not run in an expression.
            if (word == "new" || word == "function" || word == "fn" || word == "list" || word == "include" || word == "require" ||
                word == "include_once" || word == "require_once" || word == "exit" || word == "die" || word == "eval" ||
                word == "clone" || word == "print" || word == "static" || word == "instanceof") {
                throw Unsupported{"不支持 " + word};
            }
            if (IsOp("(")) {
                NodePtr node = Make(Node::Kind::Call);
                node->name = t.text;
                // The call keeps its position for messages about that function.
                node->at = t.at;
                node->kids = Arguments();
                return node;
            }
            if (IsOp("::")) throw Unsupported{"不支持对象和类（-> 与 ::）"};
            // Any other bare name is a constant.
            NodePtr node = Make(Node::Kind::Constant);
            node->name = t.text;
            return node;
        }
        case Token::Kind::Operator:
            if (t.text == "(") {
                NodePtr inner = Expression();
                Expect(")");
                return inner;
            }
            if (t.text == "[") return ArrayItems("]");
            if (t.text == "&") throw Unsupported{"不支持引用"};
            // No other operator can begin an expression.
            FailAt("语法错误：此处不能出现 " + t.text + "，DedeCMS 会因语法错误停止生成页面", t.at);
        case Token::Kind::Cast:
        case Token::Kind::InlineHtml: break;
        case Token::Kind::End: FailAt("代码不完整，DedeCMS 会因语法错误停止生成页面", t.at);
        }
        // A cast reached through Postfix, as after ++ or as a foreach target, or inline HTML
        // inside an expression ends here.
        throw Unsupported{"此处有无法理解的符号 " + t.text};
    }

    // "...$a...$b[1]...{$c['x']}..." → the pieces, joined by the interpreter.
    // `at`: where the raw text starts in the code.
    NodePtr Interpolated(std::string_view raw, std::size_t at) {
        NodePtr node = Make(Node::Kind::Interpolated);
        std::string literal;
        auto flush = [&] {
            if (!literal.empty()) node->kids.push_back(MakeLiteral(Value(DecodeDoubleQuoted(literal))));
            literal.clear();
        };
        auto isNameStart = [](unsigned char c) { return c == '_' || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') || c >= 0x80; };
        auto isNameChar = [&](unsigned char c) { return isNameStart(c) || (c >= '0' && c <= '9'); };
        std::size_t i = 0;
        while (i < raw.size()) {
            const char c = raw[i];
            // A backslash and the next byte stay together in the literal, so `\$` never starts a
            // variable; DecodeDoubleQuoted interprets them at flush.
            if (c == '\\' && i + 1 < raw.size()) {
                literal += raw.substr(i, 2);
                i += 2;
                continue;
            }
            if ((c == '{' && i + 1 < raw.size() && raw[i + 1] == '$') || (c == '$' && i + 1 < raw.size() && raw[i + 1] == '{')) {
                // {$expr} or ${name}: up to the matching brace.
                std::size_t depth = 0;
                // The scan starts at the brace and counts nesting, so in "{$a[{$b}]}" it stops at
                // the last brace.
                std::size_t j = c == '{' ? i : i + 1;
                for (; j < raw.size(); ++j) {
                    if (raw[j] == '{') ++depth;
                    if (raw[j] == '}' && --depth == 0) break;
                }
                if (j >= raw.size()) throw Unsupported{"字符串中的 { 没有结束"};
                flush();
                // For ${name}, a "$" is prepended so that the inner text parses as the variable
                // $name.
                std::string inner(c == '{' ? raw.substr(i + 1, j - i - 1) : "$" + std::string(raw.substr(i + 2, j - i - 2)));
                Depth guard(depth_);
                std::vector<Token> tokens = Tokenize(inner);
                // Positions in the code: the inner text starts after "{" (or at "$" of "${").
                for (Token& token : tokens) token.at += at + i + 1;
                // The sub-parser must consume the whole inner text as one expression, or
                // WholeExpression throws.
                Parser sub(std::move(tokens), depth_);
                node->kids.push_back(sub.WholeExpression());
                i = j + 1;
                continue;
            }
            if (c == '$' && i + 1 < raw.size() && isNameStart(static_cast<unsigned char>(raw[i + 1]))) {
                flush();
                std::size_t j = i + 1;
                while (j < raw.size() && isNameChar(static_cast<unsigned char>(raw[j]))) ++j;
                NodePtr var = Make(Node::Kind::Variable);
                var->name = std::string(raw.substr(i + 1, j - i - 1));
                // The simple form takes one key up to the first "]": `$x` becomes a variable key,
                // a quoted key is PHP's parse error, an integer such as "1" becomes an int key,
                // and anything else, such as "x", becomes a string key.
                if (j < raw.size() && raw[j] == '[') {
                    const std::size_t close = raw.find(']', j);
                    if (close == std::string_view::npos) FailAt("字符串中的 [ 没有结束，DedeCMS 会因语法错误停止生成页面", at + j);
                    const std::string_view key = raw.substr(j + 1, close - j - 1);
                    NodePtr index = Make(Node::Kind::Index);
                    index->kids.push_back(std::move(var));
                    if (!key.empty() && key[0] == '$') {
                        NodePtr k = Make(Node::Kind::Variable);
                        k->name = std::string(key.substr(1));
                        index->kids.push_back(std::move(k));
                    } else if (!key.empty() && (key[0] == '\'' || key[0] == '"')) {
                        FailAt("字符串中的数组下标不能带引号，DedeCMS 会因语法错误停止生成页面", at + j + 1);
                    } else {
                        const NumericPrefix p = ReadNumericPrefix(key);
                        index->kids.push_back(MakeLiteral(p.whole && p.number.IsInt() ? p.number : Value(std::string(key))));
                    }
                    var = std::move(index);
                    j = close + 1;
                } else if (raw.substr(j, 2) == "->" && j + 2 < raw.size() && isNameStart(static_cast<unsigned char>(raw[j + 2]))) {
                    throw Unsupported{"不支持对象属性"};
                }
                node->kids.push_back(std::move(var));
                i = j;
                continue;
            }
            // Any other byte is literal, including a "$" not followed by a name start, as in "$5".
            literal += c;
            ++i;
        }
        flush();
        return node;
    }

    // The parser owns its token list; pos_ only moves forward through it.
    std::vector<Token> tokens_;
    std::size_t pos_ = 0;
    int depth_;
    int loops_ = 0;  // loops the statement being read stands in
};

}  // namespace

NodePtr ParseStatements(std::string_view code) {
    // The Parser starts at depth zero; Tokenize's exceptions propagate to the caller unchanged.
    Parser parser(Tokenize(code));
    return parser.Statements();
}

}  // namespace zentaro::dedecms::php
