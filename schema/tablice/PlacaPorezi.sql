-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PlacaPorezi (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    GrupaPorezaID uuid,
    VrstaDohotkaID uuid,
    VaziOdDatuma timestamp without time zone,
    NeoporezivaOsnovica numeric(19,4),
    NeoporezivaOsnovicaOsiguranja numeric(19,4),
    NeoporeziviOsobniOdbitak numeric(19,4),
    PrvaPoreznaStopa numeric(19,6),
    PrvaPoreznaGranica numeric(19,4),
    DrugaPoreznaStopa numeric(19,6),
    DrugaPoreznaGranica numeric(19,4),
    TrecaPoreznaStopa numeric(19,6),
    TrecaPoreznaGranica numeric(19,4),
    CetvrtaPoreznaStopa numeric(19,6),
    CetvrtaPoreznaGranica numeric(19,4),
    PetaPoreznaStopa numeric(19,6),
    PetaPoreznaGranica numeric(19,4),
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext,
    PostoUmanjenjaPorezaZaMlade numeric(19,4)
);
ALTER TABLE PlacaPorezi ADD CONSTRAINT placaporezi_pkey PRIMARY KEY (id);
ALTER TABLE PlacaPorezi ADD CONSTRAINT placaporezi_grupaporezaid_fkey FOREIGN KEY (grupaporezaid) REFERENCES placagrupaporeza(id) ON DELETE CASCADE;
ALTER TABLE PlacaPorezi ADD CONSTRAINT placaporezi_vrstadohotkaid_fkey FOREIGN KEY (vrstadohotkaid) REFERENCES placavrstedohotka(id);
ALTER TABLE PlacaPorezi ADD CONSTRAINT konacni_dfbc7e919f2d CHECK ((NOT (ARRAY[neoporezivaosnovica, neoporezivaosnovicaosiguranja, neoporeziviosobniodbitak, prvaporeznastopa, prvaporeznagranica, drugaporeznastopa, drugaporeznagranica, trecaporeznastopa, trecaporeznagranica, cetvrtaporeznastopa, cetvrtaporeznagranica, petaporeznastopa, petaporeznagranica, postoumanjenjaporezazamlade] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX placaporezi_datum ON public.placaporezi USING btree (grupaporezaid, vazioddatuma);
