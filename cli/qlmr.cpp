/*
 * Runs one whole qlmr command line against the streams it is given. The command tree in
 * TLinhaComando is built first, exigir_comando checks that the first word which is not an option
 * names a known subcommand, CLI11 then parses the arguments and the chosen command runs. Each
 * exception becomes an exit status: CLI11 parse errors, help included, go through its own exit,
 * usage errors add a hint line, and any other std::exception counts as a failure. The output
 * stream is flushed before the status is returned.
 */
#include "cli/qlmr.h"

#include <algorithm>
#include <ostream>

#include "cli/erro_uso.h"
#include "cli/linha_comando.h"

namespace qlmr::cli {

namespace {

std::vector<const CLI::App*> comandos(const CLI::App& app) {
    // The predicate accepts every subcommand, so the list holds all of them.
    return app.get_subcommands([](const CLI::App*) { return true; });
}

std::string lista_comandos(const CLI::App& app) {
    std::string texto = "Commands:";
    for (const CLI::App* sub : comandos(app)) {
        std::string nome = sub->get_name();
        // Pads the name to at least 11 characters so the descriptions line up: "css" gains 8
        // spaces, while a name of 11 or more is kept whole.
        nome.resize(std::max<std::size_t>(nome.size(), 11), ' ');
        texto += "\n  " + nome + sub->get_description();
    }
    return texto;
}

// The top level takes flags only, so its first word that is not an option names the command.
void exigir_comando(const CLI::App& app, const std::vector<std::string>& argumentos) {
    if (argumentos.empty()) throw erro_uso("no command given\n" + lista_comandos(app));
    const auto palavra = std::find_if(argumentos.begin(), argumentos.end(),
                                      [](const std::string& a) { return !a.starts_with('-'); });
    // Only options such as --help are present, so CLI11 is left to deal with them.
    if (palavra == argumentos.end()) return;
    const auto lista = comandos(app);
    if (std::none_of(lista.begin(), lista.end(),
                     [&](const CLI::App* sub) { return sub->check_name(*palavra); }))
        throw erro_uso("unknown command \"" + *palavra + "\"\n" + lista_comandos(app));
}

int rodar(TLinhaComando& linha, const std::vector<std::string>& argumentos) {
    exigir_comando(linha.app, argumentos);
    // CLI11 takes the arguments last first.
    linha.app.parse(std::vector<std::string>(argumentos.rbegin(), argumentos.rend()));
    return linha.executar();
}

}  // namespace

int executar_qlmr(const std::vector<std::string>& argumentos, std::ostream& saida,
                  std::ostream& erros) {
    TLinhaComando linha({saida, erros});
    // Stays a failure if an exception is thrown that none of the handlers below catches.
    int codigo = saida_falha;
    try {
        codigo = rodar(linha, argumentos);
    } catch (const CLI::ParseError& e) {
        // CLI11's exit returns 0 for the help request and nonzero for a real parse error, which
        // becomes a usage error.
        codigo = linha.app.exit(e, saida, erros) == 0 ? saida_ok : saida_uso;
    } catch (const erro_uso& e) {
        erros << "qlmr: " << e.what() << "\nRun with --help for more information.\n";
        codigo = saida_uso;
    } catch (const std::exception& e) {
        erros << "qlmr: " << e.what() << '\n';
        codigo = saida_falha;
    }
    saida.flush();
    return codigo;
}

}  // namespace qlmr::cli
