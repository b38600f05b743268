-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PlacaObustave (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid,
    KreditorID uuid,
    VrstaDohotkaID uuid,
    Naziv character varying(50),
    Datum timestamp without time zone,
    PostotakNaNeto numeric(19,6),
    PostotakNaBruto numeric(19,6),
    PostotakNaIsplatu numeric(19,6),
    Model character varying(4),
    PozivNaBroj character varying(50),
    SkupniVirman kwbit,
    DozvoljenaKorekcija kwbit,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE PlacaObustave ADD CONSTRAINT placaobustave_pkey PRIMARY KEY (id);
ALTER TABLE PlacaObustave ADD CONSTRAINT placaobustave_kreditorid_fkey FOREIGN KEY (kreditorid) REFERENCES placakreditori(id);
ALTER TABLE PlacaObustave ADD CONSTRAINT placaobustave_radnaorganizacijaid_fkey FOREIGN KEY (radnaorganizacijaid) REFERENCES radneorganizacije(id);
ALTER TABLE PlacaObustave ADD CONSTRAINT placaobustave_vrstadohotkaid_fkey FOREIGN KEY (vrstadohotkaid) REFERENCES placavrstedohotka(id);
ALTER TABLE PlacaObustave ADD CONSTRAINT konacni_c02ae385f5c7 CHECK ((NOT (ARRAY[postotaknaneto, postotaknabruto, postotaknaisplatu] && '{NaN,Infinity,-Infinity}'::numeric[])));
