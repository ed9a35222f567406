// The status text for a style file.
#include "estilos/info_arquivo.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "comum/pasta_temporaria.h"

namespace qlmr {
namespace {

// Each pair maps seconds since the Unix epoch to the expected day/month/year text in UTC. 86399 is
// the last second of the first day and 86400 the first second of the next. -1 must land on the day
// before, not round toward zero.
TEST(info_arquivo, data_em_tempo_universal) {
    const std::vector<std::pair<std::int64_t, std::string>> casos = {
        {0, "01/01/1970"},          {86399, "01/01/1970"},     {86400, "02/01/1970"},
        {-1, "31/12/1969"},         {951782400, "29/02/2000"},  // 2000-02-29 00:00:00 UTC
        {1798761599, "31/12/2026"},                             // last second of 2026
    };
    for (const auto& [segundos, esperado] : casos) {
        EXPECT_EQ(data_utc(segundos), esperado) << segundos;
    }
    // data_utc also accepts a formatter that gets year, month and day as plain ints, so 951782400
    // gives "2000-2-29" with no zero padding.
    const auto iso = [](int a, int m, int d) {
        return std::to_string(a) + "-" + std::to_string(m) + "-" + std::to_string(d);
    };
    EXPECT_EQ(data_utc(951782400, iso), "2000-2-29");
}

// Today in UTC, in the same default format info_arquivo uses for the creation date.
std::string hoje_utc() {
    return data_utc(std::chrono::duration_cast<std::chrono::seconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count());
}

TEST(info_arquivo, nome_tamanho_e_data_de_criacao) {
    teste::TPastaTemporaria pasta;
    // Taking the date both before and after the write lets the check pass even if the clock
    // crosses midnight in between.
    const std::string antes = hoje_utc();
    teste::gravar(pasta / "azul.qlr", std::string(123, 'x'));
    const std::string depois = hoje_utc();
    const std::string texto = info_arquivo(pasta / "azul.qlr");
    const std::string inicio =
        "Nome do Arquivo: azul.qlr  -  Tamanho: 123 bytes  -  Data de Criação: ";
    EXPECT_TRUE(texto == inicio + antes || texto == inicio + depois) << texto;
}

TEST(info_arquivo, arquivo_ausente) {
    teste::TPastaTemporaria pasta;
    // A missing file gives a size of -1 and an empty date rather than an exception.
    EXPECT_EQ(info_arquivo(pasta / "sumiu.qlr"),
              "Nome do Arquivo: sumiu.qlr  -  Tamanho: -1 bytes  -  Data de Criação: ");
}

}  // namespace
}  // namespace qlmr
