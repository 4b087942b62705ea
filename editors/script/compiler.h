#pragma once
// Turns the syntax tree into runnable nodes, binding every name it can.
#include "editors/script/ast.h"
#include "editors/script/builtins.h"
#include "editors/script/runtime.h"

namespace script {

namespace nodes {
class VarNode;
}

// The compiled form of one unit of code; it owns its procedures, which stay
// alive as long as the engine keeps the unit.
struct CompiledUnit {
    std::vector<std::unique_ptr<ProcCode>> procedures;
    Block statements;
    // The code may change more than one variable on its way to a failure, so a
    // statement or expression that must change nothing when it fails needs a
    // snapshot of the variables first.
    bool needsSnapshot = false;
};

class Compiler {
public:
    explicit Compiler(EngineCore& core) : m_core(core) {}

    // Code: checks its names (Name redefined), registers its procedures,
    // creates its script-level variables and compiles everything.
    std::unique_ptr<CompiledUnit> compileCode(ast::Unit& unit);
    // Statements run at script level (no procedures).
    std::unique_ptr<CompiledUnit> compileStatements(ast::Unit& unit);
    // One expression at script level.
    ExprNode compileExpression(ast::Expr& e, bool& needsSnapshot);

private:
    struct Scope;
    enum class Kind { Local, Global, Proc, HostMember, HostObject, ErrObject, Constant, Builtin, Unknown };
    struct Binding {
        Kind kind = Kind::Unknown;
        int slot = -1;
        bool constant = false;
        GlobalVar* global = nullptr;
        ProcSlot* proc = nullptr;
        const EngineCore::MemberRef* member = nullptr;
        const Variant* object = nullptr;
        const Builtin* builtin = nullptr;
        Variant value;
    };

    void checkNames(const ast::Unit& unit) const;
    Binding resolve(const QString& name, Scope& s) const;
    void compileProcedure(ast::Procedure& p, ProcCode& code, bool explicitNames);

    Block block(ast::Block& b, Scope& s);
    std::unique_ptr<Stmt> statement(ast::Stmt& st, Scope& s);
    std::unique_ptr<Stmt> assignment(ast::Stmt& st, Scope& s);
    std::unique_ptr<Stmt> callStatement(ast::Stmt& st, Scope& s);
    std::unique_ptr<Stmt> declarations(ast::Stmt& st, Scope& s);
    // A constant's value must be fixed when the code is compiled: literals and
    // other constants, joined by any operator but Is. Anything else (a
    // variable, a function, an object such as Err) is refused with
    // Expected literal constant at its place.
    void checkConstantValue(const ast::Expr& e, Scope& s) const;
    std::unique_ptr<Stmt> loop(ast::Stmt& st, Scope& s);
    std::unique_ptr<Stmt> select(ast::Stmt& st, Scope& s);

    ExprNode expr(ast::Expr& e, Scope& s);
    ExprNode name(ast::Expr& e, Scope& s);
    ExprNode call(ast::Expr& e, Scope& s, bool statement);
    std::vector<ExprNode> arguments(ast::Expr& e, Scope& s);
    // The arguments of a call of a built-in function, with those left out dropped or filled in.
    std::vector<ExprNode> builtinArguments(ast::Expr& e, const Builtin& fn, Scope& s);
    // An argument left out where the callee needs one: fails when the call runs.
    static ExprNode notOptional(const ast::Expr& omitted, const QString& callee);
    // The variable a name stands for, or null when it is none (a procedure, a function...).
    std::unique_ptr<nodes::VarNode> variable(const QString& name, Scope& s, bool declaring);

    EngineCore& m_core;
    int m_statements = 0;  // compiled so far
    static constexpr int kPollEvery = 256;
    bool m_sawCall = false;  // a call of a script procedure was compiled
};

}  // namespace script
