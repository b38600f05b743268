-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE GrupePoslovnihPartneraZaglavlja (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Oznaka citext,
    Naziv citext,
    SkraceniNaziv citext,
    PorezniBroj citext,
    MaticniBroj citext,
    MBS citext,
    Adresa citext,
    PostaID uuid,
    Mjesto citext,
    DrzavaID uuid,
    Telefon citext,
    Telefon2 citext,
    Telefax citext,
    Mobitel citext,
    EMail citext,
    Web citext,
    KontaktOsoba citext,
    InsertTime timestamp without time zone DEFAULT now(),
    InsertUser citext DEFAULT SESSION_USER,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE GrupePoslovnihPartneraZaglavlja ADD CONSTRAINT pk_grupeposlovnihpartnerazaglavlja PRIMARY KEY (id);
ALTER TABLE GrupePoslovnihPartneraZaglavlja ADD CONSTRAINT grupeposlovnihpartnerazaglavlja_drzavaid_fkey FOREIGN KEY (drzavaid) REFERENCES drzave(id);
ALTER TABLE GrupePoslovnihPartneraZaglavlja ADD CONSTRAINT grupeposlovnihpartnerazaglavlja_postaid_fkey FOREIGN KEY (postaid) REFERENCES poste(id);
