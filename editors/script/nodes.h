#pragma once
// The compiled node kinds: expressions that yield a value and statements that
// run. The compiler builds them with every name already bound: a local slot,
// a global variable, a procedure, a built-in function or a host member. Only
// names unknown at compile time are looked up while running, and even those
// remember their binding until a name is added or removed.
#include "editors/script/builtins.h"
#include "editors/script/lexer.h"
#include "editors/script/runtime.h"

namespace script::nodes {

class Literal final : public Expr {
public:
    explicit Literal(Variant v) : m_value(std::move(v)) {}
    Variant eval(Frame&) const override { return m_value; }
    const Variant& value() const { return m_value; }

private:
    Variant m_value;
};

// How a variable is reached.
enum class Access : std::uint8_t {
    Find,    // read: null when the variable does not exist
    Pass,    // by reference: null for a constant; an unknown name is created
    Write,   // assignment: Illegal assignment for a constant; an unknown name is created
    Modify,  // change in place (an element, ReDim Preserve): the variable must exist
    Define,  // Const: creates it, ignoring the constant mark
};

class VarNode : public Expr {
public:
    explicit VarNode(QString name) : m_name(std::move(name)) {}
    virtual Variant* slot(Frame& f, Access a) const = 0;
    Variant* ref(Frame& f, ElementPins&) const override { return slot(f, Access::Pass); }
    const QString& name() const { return m_name; }

protected:
    QString m_name;
};

class LocalVar final : public VarNode {
public:
    LocalVar(QString name, int slot, bool constant) : VarNode(std::move(name)), m_slot(slot), m_constant(constant) {}
    Variant eval(Frame& f) const override { return *f.vars[m_slot]; }
    Variant* slot(Frame& f, Access a) const override {
        if (m_constant && a == Access::Pass) return nullptr;
        return f.vars[m_slot];
    }
    int slotIndex() const { return m_slot; }

private:
    int m_slot;
    bool m_constant;
};

class GlobalVarNode final : public VarNode {
public:
    explicit GlobalVarNode(GlobalVar* var) : VarNode(var->name), m_var(var) {}
    Variant eval(Frame&) const override { return m_var->value; }
    Variant* slot(Frame& f, Access a) const override;

private:
    GlobalVar* m_var;
};

// A name that was no variable, procedure or object when it was compiled.
class LateVar final : public VarNode {
public:
    LateVar(QString name, int fallbackSlot, bool explicitNames)
        : VarNode(std::move(name)), m_lower(m_name.toLower()), m_fallback(fallbackSlot), m_explicit(explicitNames) {}
    Variant eval(Frame& f) const override;
    Variant* slot(Frame& f, Access a) const override;

private:
    void bind(EngineCore& core) const;

    QString m_lower;
    int m_fallback;  // the implicit local of a procedure, or -1 at script level
    bool m_explicit;
    mutable quint64 m_generation = 0;
    mutable GlobalVar* m_global = nullptr;
    mutable ProcSlot* m_proc = nullptr;
};

class FailExpr final : public Expr {
public:
    FailExpr(int number, QString name) : m_number(number), m_name(std::move(name)) {}
    Variant eval(Frame&) const override { fail(m_number, m_name); }

private:
    int m_number;
    QString m_name;
};

// An argument left out between commas. A built-in function's optional one
// is compiled to its value instead; a method of an object is told which
// arguments were left out; for every other callee (a procedure of the
// script, an array) evaluating it fails with Argument not optional.
class LeftOutArg final : public Expr {
public:
    explicit LeftOutArg(QString callee) : m_callee(std::move(callee)) {}
    Variant eval(Frame&) const override { fail(errc::ArgumentNotOptional, m_callee); }

private:
    QString m_callee;
};

ExprNode makeUnary(Tok op, Kw word, ExprNode operand);
ExprNode makeBinary(Tok op, Kw word, ExprNode lhs, ExprNode rhs);

using Args = std::vector<ExprNode>;

// The positions of the left-out arguments among `args`, ascending.
std::vector<int> leftOutPositions(const Args& args);

// Evaluates arguments into a small buffer; those at the positions `leftOut`
// are not evaluated and read Empty.
class ArgValues {
public:
    ArgValues(const Args& args, Frame& f, std::span<const int> leftOut = {});
    std::span<const Variant> span() const { return {m_data, m_count}; }
    Variant* data() { return m_data; }
    std::size_t size() const { return m_count; }

private:
    Variant m_small[6];
    std::vector<Variant> m_large;
    Variant* m_data;
    std::size_t m_count;
};

// var(i, j): an element of an array variable.
class IndexNode final : public Expr {
public:
    IndexNode(std::unique_ptr<VarNode> base, Args args) : m_base(std::move(base)), m_args(std::move(args)) {}
    Variant eval(Frame& f) const override;
    Variant* ref(Frame& f, ElementPins& pins) const override;

private:
    std::unique_ptr<VarNode> m_base;
    Args m_args;
};

// expression(i, j): an element of the array that a call returned, as in Split(s)(1).
class ResultIndex final : public Expr {
public:
    ResultIndex(ExprNode object, Args args) : m_object(std::move(object)), m_args(std::move(args)) {}
    Variant eval(Frame& f) const override;

private:
    ExprNode m_object;
    Args m_args;
};

class ProcCall final : public Expr {
public:
    ProcCall(ProcSlot* slot, Args args) : m_slot(slot), m_args(std::move(args)) {}
    Variant eval(Frame& f) const override;

private:
    ProcSlot* m_slot;
    Args m_args;
};

class BuiltinCall final : public Expr {
public:
    BuiltinCall(const Builtin* fn, Args args) : m_fn(fn), m_args(std::move(args)) {}
    Variant eval(Frame& f) const override;

private:
    const Builtin* m_fn;
    Args m_args;
};

class HostCall final : public Expr {
public:
    HostCall(Variant object, int member, Args args)
        : m_object(std::move(object)), m_member(member), m_args(std::move(args)), m_leftOut(leftOutPositions(m_args)) {}
    Variant eval(Frame& f) const override;

private:
    Variant m_object;
    int m_member;
    Args m_args;
    std::vector<int> m_leftOut;
};

// object.member or object.member(args), looked up on the object while running.
class MemberCall final : public Expr {
public:
    MemberCall(ExprNode object, QString name, Args args)
        : m_object(std::move(object)), m_name(std::move(name)), m_lower(m_name.toLower()), m_args(std::move(args)),
          m_leftOut(leftOutPositions(m_args)) {}
    Variant eval(Frame& f) const override;

private:
    ExprNode m_object;
    QString m_name;
    QString m_lower;
    Args m_args;
    std::vector<int> m_leftOut;
};

// name(args) where the name was unknown at compile time.
class LateCall final : public Expr {
public:
    LateCall(QString name, Args args, int fallbackSlot, bool explicitNames)
        : m_name(std::move(name)), m_lower(m_name.toLower()), m_args(std::move(args)),
          m_leftOut(leftOutPositions(m_args)), m_fallback(fallbackSlot), m_explicit(explicitNames) {}
    Variant eval(Frame& f) const override;
    // An element of an array variable; null for a call.
    Variant* ref(Frame& f, ElementPins& pins) const override;

private:
    Variant element(const Variant& array, Frame& f) const;

    QString m_name;
    QString m_lower;
    Args m_args;
    std::vector<int> m_leftOut;
    int m_fallback;
    bool m_explicit;
};

// ---------------------------------------------------------------------------
// Statements

class ExprStmt final : public Stmt {
public:
    explicit ExprStmt(ExprNode e) : m_expr(std::move(e)) {}
    Flow exec(Frame& f) const override {
        m_expr->eval(f);
        return Flow::Normal;
    }

private:
    ExprNode m_expr;
};

class FailStmt final : public Stmt {
public:
    FailStmt(int number, QString name) : m_number(number), m_name(std::move(name)) {}
    Flow exec(Frame&) const override { fail(m_number, m_name); }

private:
    int m_number;
    QString m_name;
};

// Fails with This array is fixed or temporarily locked when `target` holds
// an array a running call was given an element of; a value that is such an
// array becomes a copy of its own.
void replaceable(const Node& site, const Variant& target, Variant& value);

class AssignLocal final : public Stmt {
public:
    AssignLocal(int slot, ExprNode value) : m_slot(slot), m_value(std::move(value)) {}
    Flow exec(Frame& f) const override {
        Variant v = m_value->eval(f);
        if (v.isObject()) [[unlikely]]
            v = v.letValue();
        Variant& target = *f.vars[m_slot];
        if (target.isArray() || v.isArray()) [[unlikely]]
            replaceable(*this, target, v);
        target = std::move(v);
        return Flow::Normal;
    }

private:
    int m_slot;
    ExprNode m_value;
};

class AssignVar final : public Stmt {
public:
    AssignVar(std::unique_ptr<VarNode> target, ExprNode value, bool isSet)
        : m_target(std::move(target)), m_value(std::move(value)), m_isSet(isSet) {}
    Flow exec(Frame& f) const override;

private:
    std::unique_ptr<VarNode> m_target;
    ExprNode m_value;
    bool m_isSet;
};

// s = s & text, appending in place when no other variable shares the string.
class AppendVar final : public Stmt {
public:
    AppendVar(std::unique_ptr<VarNode> target, ExprNode tail) : m_target(std::move(target)), m_tail(std::move(tail)) {}
    Flow exec(Frame& f) const override;

private:
    std::unique_ptr<VarNode> m_target;
    ExprNode m_tail;
};

class AssignIndex final : public Stmt {
public:
    AssignIndex(std::unique_ptr<VarNode> base, Args args, ExprNode value, bool isSet)
        : m_base(std::move(base)), m_args(std::move(args)), m_value(std::move(value)), m_isSet(isSet) {}
    Flow exec(Frame& f) const override;

private:
    std::unique_ptr<VarNode> m_base;
    Args m_args;
    ExprNode m_value;
    bool m_isSet;
};

class AssignMember final : public Stmt {
public:
    AssignMember(ExprNode object, QString name, ExprNode value, bool isSet)
        : m_object(std::move(object)),
          m_name(std::move(name)),
          m_lower(m_name.toLower()),
          m_value(std::move(value)),
          m_isSet(isSet) {}
    Flow exec(Frame& f) const override;

private:
    ExprNode m_object;
    QString m_name;
    QString m_lower;
    ExprNode m_value;
    bool m_isSet;
};

class IfNode final : public Stmt {
public:
    std::vector<ExprNode> conditions;
    std::vector<Block> blocks;  // one per condition, then the Else block if any
    Flow exec(Frame& f) const override;
};

class ForNode final : public Stmt {
public:
    std::unique_ptr<VarNode> var;
    ExprNode start, limit, step;
    Block body;
    Flow exec(Frame& f) const override;
};

class ForEachNode final : public Stmt {
public:
    std::unique_ptr<VarNode> var;
    ExprNode group;
    Block body;
    Flow exec(Frame& f) const override;
};

class DoNode final : public Stmt {
public:
    ExprNode condition;  // null: no test
    bool until = false;
    bool atEnd = false;
    Block body;
    Flow exec(Frame& f) const override;
};

class SelectNode final : public Stmt {
public:
    struct Item {
        ExprNode low, high;
        bool isRange = false;
        bool hasOp = false;
        ops::Cmp op = ops::Cmp::Eq;
    };
    struct Clause {
        bool isElse = false;
        std::vector<Item> items;
        Block body;
    };
    ExprNode subject;
    std::vector<Clause> clauses;
    Flow exec(Frame& f) const override;
};

// Exit Do, Exit For, Exit Sub and Exit Function. Leaving a procedure by Exit
// Sub or Exit Function clears the Err object, as On Error Resume Next does;
// leaving a loop does not, nor does reaching End Sub or End Function.
class ExitNode final : public Stmt {
public:
    explicit ExitNode(Flow flow) : m_flow(flow) {}
    Flow exec(Frame& f) const override;

private:
    Flow m_flow;
};

class DimNode final : public Stmt {
public:
    struct Decl {
        std::unique_ptr<VarNode> var;
        bool isArray = false;
        Args bounds;
    };
    std::vector<Decl> decls;
    bool redim = false;
    bool preserve = false;
    Flow exec(Frame& f) const override;
};

class ConstNode final : public Stmt {
public:
    struct Decl {
        std::unique_ptr<VarNode> var;
        QString lower;
        bool global = false;
        ExprNode value;
    };
    std::vector<Decl> decls;
    Flow exec(Frame& f) const override;
};

class EraseNode final : public Stmt {
public:
    explicit EraseNode(std::unique_ptr<VarNode> var) : m_var(std::move(var)) {}
    Flow exec(Frame& f) const override;

private:
    std::unique_ptr<VarNode> m_var;
};

class OnErrorNode final : public Stmt {
public:
    explicit OnErrorNode(bool resumeNext) : m_resumeNext(resumeNext) {}
    Flow exec(Frame& f) const override;

private:
    bool m_resumeNext;
};

class RandomizeNode final : public Stmt {
public:
    explicit RandomizeNode(ExprNode seed) : m_seed(std::move(seed)) {}
    Flow exec(Frame& f) const override;

private:
    ExprNode m_seed;
};

class NopStmt final : public Stmt {
public:
    Flow exec(Frame&) const override { return Flow::Normal; }
};

}  // namespace script::nodes
