-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE Opcine (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    VirmanPlacaPrimateljNaziv1Red citext,
    VirmanPlacaPrimateljNaziv2Red citext,
    VirmanPlacaPrimateljNaziv3Red citext,
    VirmanPoduzetnikPrimateljNaziv1Red citext,
    VirmanPoduzetnikPrimateljNaziv2Red citext,
    VirmanPoduzetnikPrimateljNaziv3Red citext,
    VirmanHonorarPrimateljNaziv1Red citext,
    VirmanHonorarPrimateljNaziv2Red citext,
    VirmanPlacaPrimateljModelPravneOsobe citext,
    VirmanPlacaPrimateljModelFizickeOsobe citext,
    VirmanPoduzetnikPrimateljModelPravneOsobe citext,
    VirmanPoduzetnikPrimateljModelFizickeOsobe citext,
    VirmanHonorarPrimateljModelPravneOsobe citext,
    VirmanHonorarPrimateljModelFizickeOsobe citext,
    VirmanPlacaPrimateljPozivNaBrojPravneOsobe citext,
    VirmanPlacaPrimateljPozivNaBrojFizickeOsobe citext,
    VirmanPoduzetnikPrimateljPozivNaBrojPravneOsobe citext,
    VirmanPoduzetnikPrimateljPozivNaBrojFizickeOsobe citext,
    VirmanHonorarPrimateljPozivNaBrojPravneOsobe citext,
    VirmanHonorarPrimateljPozivNaBrojFizickeOsobe citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext,
    Naziv citext,
    PoreznaUpravaIspostavaID uuid,
    SifraOpcineREGOS citext,
    Sifra_5 citext,
    VirmanBrojRacunaPrimatelja citext,
    VirmanSifraOpisaPlacanja citext,
    VirmanPrimateljSifraNamjeneID uuid,
    PrirezPostotak numeric(19,6)
);
ALTER TABLE Opcine ADD CONSTRAINT opcine_pkey PRIMARY KEY (id);
ALTER TABLE Opcine ADD CONSTRAINT konacni_ff801c870725 CHECK ((NOT (ARRAY[prirezpostotak] && '{NaN,Infinity,-Infinity}'::numeric[])));
