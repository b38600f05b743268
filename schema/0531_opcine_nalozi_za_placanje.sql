-- The municipality's payment orders for the tax and surtax paid from pay, from entrepreneurs' pay and
-- from other income: the recipient's lines, and the models and reference numbers for legal and
-- natural persons.
CREATE TABLE IF NOT EXISTS Opcine (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE Opcine
    ADD COLUMN IF NOT EXISTS VirmanPlacaPrimateljNaziv1Red citext,
    ADD COLUMN IF NOT EXISTS VirmanPlacaPrimateljNaziv2Red citext,
    ADD COLUMN IF NOT EXISTS VirmanPlacaPrimateljNaziv3Red citext,
    ADD COLUMN IF NOT EXISTS VirmanPoduzetnikPrimateljNaziv1Red citext,
    ADD COLUMN IF NOT EXISTS VirmanPoduzetnikPrimateljNaziv2Red citext,
    ADD COLUMN IF NOT EXISTS VirmanPoduzetnikPrimateljNaziv3Red citext,
    ADD COLUMN IF NOT EXISTS VirmanHonorarPrimateljNaziv1Red citext,
    ADD COLUMN IF NOT EXISTS VirmanHonorarPrimateljNaziv2Red citext,
    ADD COLUMN IF NOT EXISTS VirmanPlacaPrimateljModelPravneOsobe citext,
    ADD COLUMN IF NOT EXISTS VirmanPlacaPrimateljModelFizickeOsobe citext,
    ADD COLUMN IF NOT EXISTS VirmanPoduzetnikPrimateljModelPravneOsobe citext,
    ADD COLUMN IF NOT EXISTS VirmanPoduzetnikPrimateljModelFizickeOsobe citext,
    ADD COLUMN IF NOT EXISTS VirmanHonorarPrimateljModelPravneOsobe citext,
    ADD COLUMN IF NOT EXISTS VirmanHonorarPrimateljModelFizickeOsobe citext,
    ADD COLUMN IF NOT EXISTS VirmanPlacaPrimateljPozivNaBrojPravneOsobe citext,
    ADD COLUMN IF NOT EXISTS VirmanPlacaPrimateljPozivNaBrojFizickeOsobe citext,
    ADD COLUMN IF NOT EXISTS VirmanPoduzetnikPrimateljPozivNaBrojPravneOsobe citext,
    ADD COLUMN IF NOT EXISTS VirmanPoduzetnikPrimateljPozivNaBrojFizickeOsobe citext,
    ADD COLUMN IF NOT EXISTS VirmanHonorarPrimateljPozivNaBrojPravneOsobe citext,
    ADD COLUMN IF NOT EXISTS VirmanHonorarPrimateljPozivNaBrojFizickeOsobe citext;
