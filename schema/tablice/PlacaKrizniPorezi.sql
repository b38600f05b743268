-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PlacaKrizniPorezi (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    VrstaDohotkaID uuid,
    VaziOdDatuma timestamp without time zone,
    PrvaPoreznaStopa numeric(19,6),
    PrvaPoreznaGranica numeric(19,4),
    DrugaPoreznaStopa numeric(19,6),
    DrugaPoreznaGranica numeric(19,4),
    TrecaPoreznaStopa numeric(19,6),
    TrecaPoreznaGranica numeric(19,4),
    CetvrtaPoreznaStopa numeric(19,6),
    CetvrtaPoreznaGranica numeric(19,4),
    VirmanPrimateljNaziv1Red character varying(50),
    VirmanPrimateljNaziv2Red character varying(50),
    VirmanPrimateljModelPravneOsobe character varying(4),
    VirmanPrimateljModelFizickeOsobe character varying(4),
    VirmanPrimateljPozivNaBrojPravneOsobe character varying(22),
    VirmanPrimateljPozivNaBrojFizickeOsobe character varying(22),
    VirmanBrojRacunaPrimatelja character varying(34),
    VirmanSifraOpisaPlacanja character varying(4),
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE PlacaKrizniPorezi ADD CONSTRAINT placakrizniporezi_pkey PRIMARY KEY (id);
ALTER TABLE PlacaKrizniPorezi ADD CONSTRAINT placakrizniporezi_vrstadohotkaid_fkey FOREIGN KEY (vrstadohotkaid) REFERENCES placavrstedohotka(id);
ALTER TABLE PlacaKrizniPorezi ADD CONSTRAINT konacni_fef453d57000 CHECK ((NOT (ARRAY[prvaporeznastopa, prvaporeznagranica, drugaporeznastopa, drugaporeznagranica, trecaporeznastopa, trecaporeznagranica, cetvrtaporeznastopa, cetvrtaporeznagranica] && '{NaN,Infinity,-Infinity}'::numeric[])));
