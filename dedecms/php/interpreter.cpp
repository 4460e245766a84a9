/*
 * Evaluates a parsed PHP tree: Execute walks statements, Read evaluates expressions, and Reference
 * yields the writable slot that assignment, increment and foreach write through. Operators go
 * through ApplyBinary. Calls try the functions of functions.h first, then the host's CallSite;
 * method calls are accepted only on variables that `global` bound to a host object. Break,
 * continue and return live in jump_ and returned_ rather than in exceptions, so blocks check
 * Stopped() after each child and loops clear jump_ in RunLoopBody. Step and Charge count work
 * against kMaxSteps and kMaxWork, and throw Unsupported once past them, as every construct left
 * unmodelled does.
 */
#include "dedecms/php/interpreter.h"

#include <cmath>
#include <limits>
#include <vector>

#include "dedecms/php/functions.h"
#include "dedecms/php/lexer.h"
#include "dedecms/php/parser.h"

namespace zentaro::dedecms::php {

namespace {

// Loops run at most this many steps, and make or search at most kMaxWork
// bytes and array entries; then the code is left unevaluated.
constexpr long kMaxSteps = 1'000'000;
// 2^26 = 67,108,864 units, shared by the bytes produced and the array entries counted through
// Charge.
constexpr std::size_t kMaxWork = std::size_t{1} << 26;

// Only ASCII letters change, so bytes of 0x80 and up in UTF-8 or GBK text pass through unchanged.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    }
    return out;
}

// Callers pass only results of ToNumber, which this reads as either an int or a float.
double AsDouble(const Value& n) { return n.IsInt() ? static_cast<double>(n.AsInt()) : n.AsFloat(); }

// Arrays are refused before ToNumber, so arithmetic on an array stops the evaluation instead of
// producing a number; op only names the operator in the message.
Value Number(const Value& v, const char* op) {
    if (v.IsArray()) throw Unsupported{std::string("数组不能参与 ") + op + " 运算"};
    return v.ToNumber();
}

// Two ints give an int unless the operation overflows; an overflow falls through to double
// arithmetic. For example, PHP_INT_MAX + 1 fails __builtin_add_overflow and gives
// 9.223372036854776e18.
Value Arithmetic(char op, const Value& a, const Value& b) {
    // Array + array is a union in which a's keys win and b adds only the keys a lacks, e.g. [1,2]
    // + [5,6,7] gives [1,2,7].
    if (op == '+' && a.IsArray() && b.IsArray()) {
        Value result = a;
        for (const auto& entry : b.Items()) {
            if (!result.Find(entry.key)) result.Set(entry.key, entry.value);
        }
        return result;
    }
    // A one-character C string naming the operator, used only in Number's error message.
    const char name[2] = {op, 0};
    const Value x = Number(a, name);
    const Value y = Number(b, name);
    if (x.IsInt() && y.IsInt()) {
        std::int64_t r = 0;
        bool overflow = false;
        switch (op) {
        case '+': overflow = __builtin_add_overflow(x.AsInt(), y.AsInt(), &r); break;
        case '-': overflow = __builtin_sub_overflow(x.AsInt(), y.AsInt(), &r); break;
        case '*': overflow = __builtin_mul_overflow(x.AsInt(), y.AsInt(), &r); break;
        default: break;
        }
        // Division stays an int only when it is exact: 6/3 gives int 2, while 7/2 takes the double
        // path and gives 3.5. INT64_MIN / -1 is kept out because that division overflows in C++.
        if (op != '/') {
            if (!overflow) return Value(r);
        } else if (y.AsInt() != 0 && !(x.AsInt() == std::numeric_limits<std::int64_t>::min() && y.AsInt() == -1) &&
                   x.AsInt() % y.AsInt() == 0) {
            return Value(x.AsInt() / y.AsInt());
        }
    }
    const double p = AsDouble(x);
    const double q = AsDouble(y);
    switch (op) {
    case '+': return Value(p + q);
    case '-': return Value(p - q);
    case '*': return Value(p * q);
    default:
        // PHP 7 warns "Division by zero" and gives false (PHP 8 throws).
        if (q == 0) return Value(false);
        return Value(p / q);
    }
}

// Square-and-multiply on ints when the exponent is non-negative. An overflow or a negative
// exponent goes to std::pow on doubles instead: 2 ** 63 gives 9.223372036854776e18 and 2 ** -1
// gives 0.5.
Value Power(const Value& a, const Value& b) {
    const Value x = Number(a, "**");
    const Value y = Number(b, "**");
    if (x.IsInt() && y.IsInt() && y.AsInt() >= 0) {
        std::int64_t result = 1;
        std::int64_t base = x.AsInt();
        std::int64_t exp = y.AsInt();
        bool overflow = false;
        while (exp > 0 && !overflow) {
            // For 3 ** 5 (exp 101 in binary): result becomes 3 and base 9; the next bit is 0 and
            // base becomes 81; the last bit makes result 243.
            if (exp & 1) overflow = __builtin_mul_overflow(result, base, &result);
            exp >>= 1;
            // The square is skipped after the last bit, so a base whose unused next square would
            // overflow does not force the float path.
            if (exp > 0 && !overflow) overflow = __builtin_mul_overflow(base, base, &base);
        }
        if (!overflow) return Value(result);
    }
    return Value(std::pow(AsDouble(x), AsDouble(y)));
}

// The combined size is checked against kMaxStringBytes before appending, so an over-long result
// throws without being built.
Value Concatenate(const Value& a, const Value& b) {
    std::string s = a.ToString();
    const std::string t = b.ToString();
    if (s.size() + t.size() > kMaxStringBytes) throw Unsupported{"字符串过长"};
    s += t;
    return Value(std::move(s));
}

// Two strings under & | ^ are a byte-wise operation in PHP, which is not modelled. Any other pair
// of operands is converted to ints.
Value Bitwise(const std::string& op, const Value& a, const Value& b) {
    if (a.IsString() && b.IsString() && (op == "&" || op == "|" || op == "^")) throw Unsupported{"不支持字符串的位运算"};
    const std::int64_t x = Number(a, op.c_str()).ToInt();
    const std::int64_t y = Number(b, op.c_str()).ToInt();
    if (op == "&") return Value(x & y);
    if (op == "|") return Value(x | y);
    if (op == "^") return Value(x ^ y);
    // Negative counts throw. Counts of 64 or more are handled apart because shifting an int64 that
    // far is undefined in C++: << gives 0, and >> gives 0 or -1 by sign, as if every bit had been
    // shifted out.
    if (y < 0) throw Unsupported{"负数位移（PHP 会抛出错误）"};
    // The shift is done on the unsigned value, so a negative x or a bit reaching the sign is well
    // defined; e.g. 1 << 63 gives PHP_INT_MIN.
    if (op == "<<") return Value(y >= 64 ? std::int64_t{0} : static_cast<std::int64_t>(static_cast<std::uint64_t>(x) << y));
    return Value(y >= 64 ? (x < 0 ? std::int64_t{-1} : std::int64_t{0}) : (x >> y));
}

// true, false and null match in any case; the other names match only exactly as written.
Value Constant(const std::string& name) {
    const std::string lower = Lower(name);
    if (lower == "true") return Value(true);
    if (lower == "false") return Value(false);
    if (lower == "null") return Value();
    if (name == "PHP_EOL") return Value("\n");
    if (name == "PHP_INT_MAX") return Value(std::numeric_limits<std::int64_t>::max());
    if (name == "PHP_INT_MIN") return Value(std::numeric_limits<std::int64_t>::min());
    if (name == "PHP_INT_SIZE") return Value(8);
    if (name == "M_PI") return Value(3.14159265358979323846);
    if (name == "ENT_QUOTES") return Value(3);
    if (name == "ENT_COMPAT") return Value(2);
    if (name == "ENT_NOQUOTES") return Value(0);
    if (name == "ENT_HTML401") return Value(0);
    if (name == "ENT_XHTML") return Value(32);
    if (name == "ENT_HTML5") return Value(48);
    if (name == "ENT_SUBSTITUTE") return Value(8);
    if (name == "ENT_IGNORE") return Value(4);
    if (name == "STR_PAD_LEFT") return Value(0);
    if (name == "STR_PAD_RIGHT") return Value(1);
    if (name == "STR_PAD_BOTH") return Value(2);
    // PHP 7 would read an undefined constant as its own name, but the name
    // may be one DedeCMS defines (DEDEINC, DEDEMEMBER, …) with another value.
    throw Unsupported{"未知常量 " + name};
}

}  // namespace

// Dispatches on the operator text kept by the parser. Assign also comes here, passing a compound
// operator with its trailing '=' removed.
Value ApplyBinary(const std::string& op, const Value& a, const Value& b) {
    if (op == "+" || op == "-" || op == "*" || op == "/") return Arithmetic(op[0], a, b);
    if (op == ".") return Concatenate(a, b);
    if (op == "%") {
        const std::int64_t x = Number(a, "%").ToInt();
        const std::int64_t y = Number(b, "%").ToInt();
        // Both sides go through ToInt, so 7.9 % 2 is 7 % 2 = 1. A divisor of -1 returns 0 directly
        // because INT64_MIN % -1 overflows in C++, while the result is always 0.
        if (y == 0) throw Unsupported{"对 0 取模：PHP 会抛出错误"};
        if (y == -1) return Value(std::int64_t{0});
        return Value(x % y);
    }
    if (op == "**") return Power(a, b);
    if (op == "==") return Value(LooseEquals(a, b));
    if (op == "!=") return Value(!LooseEquals(a, b));
    if (op == "===") return Value(StrictEquals(a, b));
    if (op == "!==") return Value(!StrictEquals(a, b));
    if (op == "<") return Value(LooseCompare(a, b) < 0);
    if (op == "<=") return Value(LooseCompare(a, b) <= 0);
    // a > b is computed as b < a, and a >= b as b <= a.
    if (op == ">") return Value(LooseCompare(b, a) < 0);
    if (op == ">=") return Value(LooseCompare(b, a) <= 0);
    if (op == "<=>") return Value(std::int64_t{LooseCompare(a, b)});
    if (op == "&" || op == "|" || op == "^" || op == "<<" || op == ">>") return Bitwise(op, a, b);
    throw Unsupported{"不支持运算符 " + op};
}

// An unset name reads as null.
Value Interpreter::Get(const std::string& variable) const {
    const auto it = variables_.find(variable);
    return it == variables_.end() ? Value() : it->second;
}

// Runs at the start of every Execute, Read and Reference, so the limit counts tree nodes visited,
// not loop turns. steps_ is never reset, so the count spans every Run and Evaluate on the same
// interpreter.
void Interpreter::Step() {
    if (++steps_ > kMaxSteps) throw Unsupported{"代码运行步数过多"};
}

// Like steps_, work_ accumulates over the whole life of the interpreter.
void Interpreter::Charge(std::size_t units) {
    work_ += units;
    if (work_ > kMaxWork) throw Unsupported{"代码运行步数过多"};
}

// Clears returned_ so that a return met in an earlier Run does not make Stopped() true for this
// one.
void Interpreter::Run(const Node& statements) {
    returned_ = false;
    Execute(statements);
}

// Break or return sets *leave, and a return keeps returned_ set so the enclosing code stops too.
// jump_ is always cleared, so a continue simply lets the loop go on and the loop's break is not
// seen outside it.
void Interpreter::RunLoopBody(const Node& body, bool* leave) {
    Execute(body);
    if (jump_ == Jump::Break) *leave = true;
    if (returned_) *leave = true;
    jump_ = Jump::None;
}

// Checking Stopped() first, and after each block child, skips the rest of every enclosing block
// once break, continue or return is met, until a loop or Run takes it.
void Interpreter::Execute(const Node& statement) {
    Step();
    if (Stopped()) return;
    switch (statement.kind) {
    case Node::Kind::Block:
        for (const auto& kid : statement.kids) {
            Execute(*kid);
            if (Stopped()) return;
        }
        return;
    case Node::Kind::Break:
    case Node::Kind::Continue:
        jump_ = statement.kind == Node::Kind::Break ? Jump::Break : Jump::Continue;
        return;
    // The kids are, in order: initialiser, condition list, step, body.
    case Node::Kind::For: {
        Execute(*statement.kids[0]);
        bool leave = false;
        while (!leave) {
            // The last condition decides; none means forever (bounded by the steps).
            bool go = true;
            // Every condition is evaluated in turn for its side effects, and only the last one's
            // value is kept; e.g. for (; $i++, $i < 3; ) tests only $i < 3.
            for (const auto& condition : statement.kids[1]->kids) go = Evaluate(*condition->kids[0]).ToBool();
            if (!go) break;
            RunLoopBody(*statement.kids[3], &leave);
            if (leave) break;
            // The step runs only when the body neither broke nor returned, so a continue still
            // reaches it.
            Execute(*statement.kids[2]);
        }
        return;
    }
    case Node::Kind::While: {
        bool leave = false;
        while (!leave && Evaluate(*statement.kids[0]).ToBool()) RunLoopBody(*statement.kids[1], &leave);
        return;
    }
    case Node::Kind::Foreach: {
        // The subject is evaluated once into a local copy, so writes to the array inside the body
        // do not change what is iterated.
        const Value subject = Evaluate(*statement.kids[0]);
        if (!subject.IsArray()) return;  // PHP warns and goes on
        bool leave = false;
        for (const auto& entry : subject.Items()) {
            // kids[1] is the key target and is null in foreach ($a as $v). Both targets go through
            // Reference, so either can be an array element, e.g. foreach ($a as $k => $b['x']).
            if (statement.kids[1]) Reference(*statement.kids[1]) = entry.key;
            Reference(*statement.kids[2]) = entry.value;
            RunLoopBody(*statement.kids[3], &leave);
            if (leave) break;
        }
        return;
    }
    case Node::Kind::ExprStatement: Evaluate(*statement.kids[0]); return;
    case Node::Kind::If:
        if (Evaluate(*statement.kids[0]).ToBool()) {
            Execute(*statement.kids[1]);
        } else if (statement.kids[2]) {
            Execute(*statement.kids[2]);
        }
        return;
    // A name the host has no value for is taken as a page object and remembered in hostObjects_,
    // so a later $name->method() can be passed to CallSite. In both cases the variable is set
    // (null for a page object).
    case Node::Kind::Global:
        for (const auto& name : statement.names) {
            auto value = host_.Global(name);
            if (!value) hostObjects_.insert(name);
            variables_[name] = value.value_or(Value());
        }
        return;
    case Node::Kind::Echo:
        // Output is appended to echoed_ in order. The length is checked after each part, so the
        // first part that crosses kMaxStringBytes throws.
        for (const auto& kid : statement.kids) {
            echoed_ += Evaluate(*kid).ToString();
            if (echoed_.size() > kMaxStringBytes) throw Unsupported{"输出过长"};
        }
        return;
    case Node::Kind::Return:
        // The returned value is evaluated only for its side effects and then dropped; returned_ is
        // what stops the run.
        if (!statement.kids.empty()) Evaluate(*statement.kids[0]);
        returned_ = true;
        return;
    // A plain variable is erased outright. An element is removed only when its base is set, so
    // unset($a['x']) on an undefined $a does nothing.
    case Node::Kind::Unset:
        for (const auto& kid : statement.kids) {
            if (kid->kind == Node::Kind::Variable) {
                variables_.erase(kid->name);
            } else if (IsSet(*kid->kids[0])) {
                Value& base = Reference(*kid->kids[0]);
                if (!base.IsArray() || kid->kids.size() < 2) throw Unsupported{"unset 只支持数组元素"};
                // The key goes through NormalizeKey before the StrictEquals match against stored
                // keys; only the first matching entry is erased.
                const Value key = NormalizeKey(Evaluate(*kid->kids[1]));
                auto& items = base.MutableItems();
                for (auto it = items.begin(); it != items.end(); ++it) {
                    if (StrictEquals(it->key, key)) {
                        items.erase(it);
                        break;
                    }
                }
            }
        }
        return;
    // Any other node is an expression used as a statement.
    default: Evaluate(statement); return;
    }
}

Value Interpreter::Evaluate(const Node& node) { return Read(node, false); }

// Returns a slot in variables_, or in an array held there, creating whatever is missing on the
// way: $a['x']['y'] = 1 on an undefined $a makes both arrays. The slot can move when that map or
// array changes, so callers evaluate the right side first and write to the slot at once.
Value& Interpreter::Reference(const Node& target) {
    Step();
    if (target.kind == Node::Kind::Variable) {
        if (target.name == "GLOBALS") throw Unsupported{"不支持改写 $GLOBALS"};
        if (target.name == "this") throw Unsupported{"不支持 $this"};
        return variables_[target.name];
    }
    if (target.kind != Node::Kind::Index) throw Unsupported{"赋值的目标不是变量"};
    Value key;
    const bool append = target.kids.size() < 2;
    // The key is evaluated before the base, so side effects in the key expression happen first.
    if (!append) key = Evaluate(*target.kids[1]);
    Value& base = Reference(*target.kids[0]);
    // null and false turn into an empty array. Any other scalar, such as a string or an int,
    // throws just below.
    if (base.IsNull() || (base.IsBool() && !base.AsBool())) {
        base = Value::MakeArray();
    }
    if (!base.IsArray()) throw Unsupported{"只支持对数组元素赋值"};
    if (key.IsArray()) throw Unsupported{"数组不能作下标"};
    // Charged by the array's size plus one, following the header's rule of counting array entries
    // searched.
    Charge(base.Items().size() + 1);
    // $a[] = v appends a null entry and returns its slot. Set also puts a new key at the end, so
    // back() is the new slot in both cases.
    if (append) {
        base.Append(Value());
        return base.MutableItems().back().value;
    }
    if (Value* slot = base.FindMutable(key)) return *slot;
    base.Set(key, Value());
    return base.MutableItems().back().value;
}

// A variable is set when it is present and not null. An element needs its base set and a non-null
// quiet read, so an undefined base never throws; $GLOBALS itself counts as set.
bool Interpreter::IsSet(const Node& target) {
    if (target.kind == Node::Kind::Variable) {
        if (target.name == "GLOBALS") return true;
        const auto it = variables_.find(target.name);
        return it != variables_.end() && !it->second.IsNull();
    }
    if (target.kind == Node::Kind::Index && target.kids.size() == 2) {
        if (!IsSet(*target.kids[0])) return false;
        return !Read(target, true).IsNull();
    }
    return !Read(target, true).IsNull();
}

Value Interpreter::Read(const Node& node, bool quiet) {
    Step();
    switch (node.kind) {
    case Node::Kind::Literal: return node.value;
    case Node::Kind::Variable:
        if (node.name == "GLOBALS") throw Unsupported{"只支持 $GLOBALS['名称']"};
        if (node.name == "this") throw Unsupported{"不支持 $this"};
        return Get(node.name);
    case Node::Kind::Index: {
        if (node.kids.size() < 2) throw SyntaxError{"[] 不能用于读取"};
        const Value key = Read(*node.kids[1], false);
        // $GLOBALS['name'] is answered by the host and never reads variables_, so the template's
        // own variables and the site's globals stay apart.
        if (node.kids[0]->kind == Node::Kind::Variable && node.kids[0]->name == "GLOBALS") {
            return host_.Global(key.ToString()).value_or(Value());
        }
        const Value base = Read(*node.kids[0], quiet);
        if (base.IsArray()) {
            Charge(base.Items().size() + 1);
            if (key.IsArray()) throw Unsupported{"数组不能作下标"};
            const Value* v = base.Find(key);
            return v ? *v : Value();
        }
        if (base.IsString()) {
            // A string offset: one byte; out of range gives "" (PHP 7 warns).
            const NumericPrefix p = ReadNumericPrefix(key.IsString() ? key.AsString() : key.ToString());
            if (key.IsString() && !p.whole) {
                if (quiet) return Value();
                throw Unsupported{"字符串下标不是数字"};
            }
            std::int64_t i = key.IsString() ? p.number.ToInt() : key.ToInt();
            const auto size = static_cast<std::int64_t>(base.AsString().size());
            if (i < 0) i += size;
            if (i < 0 || i >= size) return quiet ? Value() : Value(std::string());
            return Value(std::string(1, base.AsString()[static_cast<std::size_t>(i)]));
        }
        return Value();  // null, bool, number: PHP 7 gives null
    }
    case Node::Kind::Call: return Call(node);
    case Node::Kind::MethodCall: return CallMethod(node);
    // The kids come in key/value pairs, with a null key when none was written. Each value is
    // evaluated before its key.
    case Node::Kind::ArrayLiteral: {
        Value array = Value::MakeArray();
        for (std::size_t i = 0; i + 1 < node.kids.size(); i += 2) {
            Value v = Evaluate(*node.kids[i + 1]);
            if (node.kids[i]) {
                const Value key = Evaluate(*node.kids[i]);
                if (key.IsArray()) throw Unsupported{"数组不能作下标"};
                array.Set(key, std::move(v));
            } else {
                array.Append(std::move(v));
            }
        }
        return array;
    }
    case Node::Kind::Unary: {
        // @ only reads its operand quietly. Unary - and + multiply by -1 and 1, so they share
        // Arithmetic's conversion and int-to-float overflow: -PHP_INT_MIN gives a float and +'5'
        // gives 5.
        if (node.name == "@") return Read(*node.kids[0], true);
        const Value v = Evaluate(*node.kids[0]);
        if (node.name == "!") return Value(!v.ToBool());
        if (node.name == "-") return ApplyBinary("*", v, Value(-1));
        if (node.name == "+") return ApplyBinary("*", v, Value(1));
        if (v.IsString()) throw Unsupported{"不支持字符串的位运算"};
        return Value(~Number(v, "~").ToInt());
    }
    case Node::Kind::Binary: {
        Value v = ApplyBinary(node.name, Evaluate(*node.kids[0]), Evaluate(*node.kids[1]));
        // Charged by the result's length, so a concatenation repeated in a loop uses up kMaxWork
        // in proportion to the bytes it builds.
        Charge(v.IsString() ? v.AsString().size() : 1);
        return v;
    }
    case Node::Kind::Logical: {
        // && and || short-circuit through C++'s own operators, so the right side runs only when
        // the left does not decide. The remaining kind, xor, always evaluates both sides.
        const bool left = Evaluate(*node.kids[0]).ToBool();
        if (node.name == "&&") return Value(left && Evaluate(*node.kids[1]).ToBool());
        if (node.name == "||") return Value(left || Evaluate(*node.kids[1]).ToBool());
        return Value(left != Evaluate(*node.kids[1]).ToBool());
    }
    case Node::Kind::Assign: return Assign(node);
    case Node::Kind::Increment: return Increment(node);
    case Node::Kind::Ternary: {
        const Value cond = Evaluate(*node.kids[0]);
        // A null kids[1] is the short form a ?: b, which returns the condition's own value rather
        // than true.
        if (cond.ToBool()) return node.kids[1] ? Evaluate(*node.kids[1]) : cond;
        return Evaluate(*node.kids[2]);
    }
    case Node::Kind::Coalesce: {
        // IsSet tests first and the read is quiet, so an undefined variable or key on the left
        // neither throws nor warns.
        if (IsSet(*node.kids[0])) return Read(*node.kids[0], true);
        return Evaluate(*node.kids[1]);
    }
    case Node::Kind::Cast: {
        const Value v = Evaluate(*node.kids[0]);
        const std::string& type = node.name;
        if (type == "int" || type == "integer") return Value(v.ToInt());
        if (type == "bool" || type == "boolean") return Value(v.ToBool());
        if (type == "float" || type == "double" || type == "real") return Value(v.ToFloat());
        if (type == "string" || type == "binary") return Value(v.ToString());
        // (array) wraps a scalar as element 0; null gives an empty array.
        if (type == "array") {
            if (v.IsArray()) return v;
            Value array = Value::MakeArray();
            if (!v.IsNull()) array.Append(v);
            return array;
        }
        if (type == "unset") return Value();
        throw Unsupported{"不支持 (" + type + ") 转换"};
    }
    case Node::Kind::Isset:
        for (const auto& kid : node.kids) {
            if (!IsSet(*kid)) return Value(false);
        }
        return Value(true);
    case Node::Kind::Empty: {
        const Node& target = *node.kids[0];
        // An unset variable or element is empty without being read. Otherwise the ToBool of a
        // quiet read decides.
        if ((target.kind == Node::Kind::Variable || target.kind == Node::Kind::Index) && !IsSet(target)) return Value(true);
        return Value(!Read(target, true).ToBool());
    }
    case Node::Kind::Interpolated: {
        std::string s;
        for (const auto& kid : node.kids) {
            s += Evaluate(*kid).ToString();
            if (s.size() > kMaxStringBytes) throw Unsupported{"字符串过长"};
        }
        // The parts, literal text and expressions alike, are joined in order and charged by the
        // total length.
        Charge(s.size());
        return Value(std::move(s));
    }
    case Node::Kind::Constant: return Constant(node.name);
    default: throw Unsupported{"此处应为表达式"};
    }
}

// Plain assignment evaluates the right side before taking the slot, so in $a[] = count($a) the
// count sees the array before the append.
Value Interpreter::Assign(const Node& node) {
    const std::string& op = node.name;
    if (op == "?\?=") {
        if (IsSet(*node.kids[0])) return Read(*node.kids[0], true);
        Value v = Evaluate(*node.kids[1]);
        Reference(*node.kids[0]) = v;
        return v;
    }
    if (op == "=") {
        Value v = Evaluate(*node.kids[1]);
        Reference(*node.kids[0]) = v;
        return v;
    }
    // $a op= b: PHP reads $a (null when undefined), then b.
    const Value current = Read(*node.kids[0], true);
    const Value right = Evaluate(*node.kids[1]);
    // Dropping the last character gives the binary operator: '.=' gives '.', '**=' gives '**' and
    // '<<=' gives '<<'.
    Value v = ApplyBinary(op.substr(0, op.size() - 1), current, right);
    Charge(v.IsString() ? v.AsString().size() : 1);
    Reference(*node.kids[0]) = v;
    return v;
}

// Rules by type: null++ gives 1 while null-- stays null; bools stay unchanged; '' gives '1' for ++
// and -1 for --; a numeric string becomes a number first, so '5'++ gives 6. Any other string
// throws.
Value Interpreter::Increment(const Node& node) {
    const Value old = Read(*node.kids[0], true);
    Value updated;
    const bool up = node.name == "++";
    switch (old.kind()) {
    case Value::Kind::Null: updated = up ? Value(1) : Value(); break;
    case Value::Kind::Bool: updated = old; break;
    case Value::Kind::Int:
    case Value::Kind::Float: updated = ApplyBinary(up ? "+" : "-", old, Value(1)); break;
    case Value::Kind::String:
        if (old.AsString().empty()) {
            updated = up ? Value("1") : Value(-1);
        } else if (IsNumericString(old.AsString())) {
            updated = ApplyBinary(up ? "+" : "-", old.ToNumber(), Value(1));
        } else {
            throw Unsupported{"不支持对非数字字符串自增/自减"};
        }
        break;
    case Value::Kind::Array: throw Unsupported{"数组不能自增/自减"};
    }
    Reference(*node.kids[0]) = updated;
    // A prefix form returns the new value; a postfix form returns the old value read before the
    // write.
    return node.prefix ? updated : old;
}

// Arguments are evaluated before any call is made. A function from FindFunction runs first;
// otherwise the host's CallSite is tried, and only then does the call throw, carrying the name for
// the caller to report.
Value Interpreter::Call(const Node& call) {
    const Function f = FindFunction(call.name);
    std::vector<Value> args;
    args.reserve(call.kids.size());
    try {
        for (const auto& kid : call.kids) args.push_back(Evaluate(*kid));
    } catch (Unsupported& unsupported) {
        // PHP looks the function up before it evaluates the arguments: a call
        // to a function it does not have stops there, whatever they hold.
        if (!f) unsupported.function = call.name;
        throw;
    }
    // Arguments and result are charged by their size, so functions that build large strings or
    // arrays count against kMaxWork.
    for (const Value& a : args) Charge(a.IsString() ? a.AsString().size() : a.IsArray() ? a.Items().size() : 1);
    if (f) {
        Value v = f(args, host_);
        Charge(v.IsString() ? v.AsString().size() : v.IsArray() ? v.Items().size() : 1);
        return v;
    }
    if (auto v = host_.CallSite(call.name, args)) return *std::move(v);
    throw Unsupported{"未支持的函数 " + call.name + "()", call.name};
}

// Accepted only on a variable that `global $name` bound to a host object and that is still null;
// assigning to it afterwards makes the call refused. The host gets the name as "$dsql->GetOne",
// with the method name's case as written.
Value Interpreter::CallMethod(const Node& call) {
    const Node& object = *call.kids[0];
    const bool hostObject = object.kind == Node::Kind::Variable && hostObjects_.count(object.name) > 0 &&
                            Get(object.name).IsNull();
    if (!hostObject) throw Unsupported{"不支持对象和类（-> 与 ::）"};
    std::vector<Value> args;
    for (std::size_t i = 1; i < call.kids.size(); ++i) args.push_back(Evaluate(*call.kids[i]));
    const std::string name = "$" + object.name + "->" + call.name;
    if (auto v = host_.CallSite(name, args)) return *std::move(v);
    throw Unsupported{"未支持的方法 " + name + "()"};
}

}  // namespace zentaro::dedecms::php
