-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PlacaPredlosci (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid,
    RedniBroj integer,
    OdDana integer,
    DoDana integer,
    OdDatuma timestamp without time zone,
    DoDatuma timestamp without time zone,
    VrstaZaradeID uuid,
    NacinObracunaID uuid,
    Koeficijent numeric(19,6),
    BrojSati numeric(19,6),
    BrojDana numeric(19,6),
    IsplataNaRukeIznos numeric(19,4),
    NetoPlaca numeric(19,4),
    BrutoPlaca numeric(19,4),
    OznakaMjesecaUOSiguranjuID uuid,
    NacinIsplateID uuid,
    InsertServer character varying(50),
    UpdateServer character varying(50),
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE PlacaPredlosci ADD CONSTRAINT placapredlosci_pkey PRIMARY KEY (id);
ALTER TABLE PlacaPredlosci ADD CONSTRAINT placapredlosci_nacinisplateid_fkey FOREIGN KEY (nacinisplateid) REFERENCES placanaciniisplate(id);
ALTER TABLE PlacaPredlosci ADD CONSTRAINT placapredlosci_nacinobracunaid_fkey FOREIGN KEY (nacinobracunaid) REFERENCES placanacinobracuna(id);
ALTER TABLE PlacaPredlosci ADD CONSTRAINT placapredlosci_oznakamjesecauosiguranjuid_fkey FOREIGN KEY (oznakamjesecauosiguranjuid) REFERENCES placaoznakemjesecauosiguranju(id);
ALTER TABLE PlacaPredlosci ADD CONSTRAINT placapredlosci_radnaorganizacijaid_fkey FOREIGN KEY (radnaorganizacijaid) REFERENCES radneorganizacije(id);
ALTER TABLE PlacaPredlosci ADD CONSTRAINT placapredlosci_vrstazaradeid_fkey FOREIGN KEY (vrstazaradeid) REFERENCES placavrstezarada(id);
ALTER TABLE PlacaPredlosci ADD CONSTRAINT konacni_29cb596bd282 CHECK ((NOT (ARRAY[koeficijent, brojsati, brojdana, isplatanarukeiznos, netoplaca, brutoplaca] && '{NaN,Infinity,-Infinity}'::numeric[])));
