-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE KadrovskaDjelatniciRadnaMjesta (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    DjelatnikID uuid,
    OdDatuma timestamp without time zone,
    DoDatuma timestamp without time zone,
    NeUlaziURadniStaz kwbit,
    RadnaOrganizacijaID uuid,
    StatusDjelatnikaID uuid,
    RadnoMjestoID uuid,
    OpisRadnogMjesta citext,
    OrganizacijskaJedinicaID uuid,
    OdjelID uuid,
    KoeficijentRada numeric(19,4),
    UgovoreniBrojBodova numeric(19,6),
    BrojBodova numeric(19,6),
    BenificiraniStazID uuid,
    Invalid numeric(19,4),
    PodnositeljInvaliditetID uuid,
    RadnoVrijemeID uuid,
    UgovoreniBrojRadnihSati numeric(19,6),
    BrojRadnihSati numeric(19,4),
    MjestoRada citext,
    OpcinaRadaID uuid,
    DrzavaRadaID uuid,
    RazlogPrestanka citext,
    SamostalniPoduzetnik kwbit,
    PrimaPlacu kwbit,
    PrimaDrugiDohodak kwbit,
    NemaPrimanja kwbit,
    DatumUgovoraORadu timestamp without time zone,
    DokumentUgovoraORadu citext,
    RadNaRazlicitimMjestima kwbit,
    RadKodVisePoslodavaca kwbit,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE KadrovskaDjelatniciRadnaMjesta ADD CONSTRAINT kadrovskadjelatniciradnamjesta_pkey PRIMARY KEY (id);
ALTER TABLE KadrovskaDjelatniciRadnaMjesta ADD CONSTRAINT kadrovskadjelatniciradnamjesta_benificiranistazid_fkey FOREIGN KEY (benificiranistazid) REFERENCES kadrovskabenificiranistaz(id);
ALTER TABLE KadrovskaDjelatniciRadnaMjesta ADD CONSTRAINT kadrovskadjelatniciradnamjesta_djelatnikid_fkey FOREIGN KEY (djelatnikid) REFERENCES kadrovskadjelatnici(id) ON DELETE CASCADE;
ALTER TABLE KadrovskaDjelatniciRadnaMjesta ADD CONSTRAINT kadrovskadjelatniciradnamjesta_drzavaradaid_fkey FOREIGN KEY (drzavaradaid) REFERENCES drzave(id);
ALTER TABLE KadrovskaDjelatniciRadnaMjesta ADD CONSTRAINT kadrovskadjelatniciradnamjesta_odjelid_fkey FOREIGN KEY (odjelid) REFERENCES odjeli(id);
ALTER TABLE KadrovskaDjelatniciRadnaMjesta ADD CONSTRAINT kadrovskadjelatniciradnamjesta_opcinaradaid_fkey FOREIGN KEY (opcinaradaid) REFERENCES opcine(id);
ALTER TABLE KadrovskaDjelatniciRadnaMjesta ADD CONSTRAINT kadrovskadjelatniciradnamjesta_organizacijskajedinicaid_fkey FOREIGN KEY (organizacijskajedinicaid) REFERENCES organizacijskejedinice(id);
ALTER TABLE KadrovskaDjelatniciRadnaMjesta ADD CONSTRAINT kadrovskadjelatniciradnamjesta_podnositeljinvaliditetid_fkey FOREIGN KEY (podnositeljinvaliditetid) REFERENCES placapodnositeljiinvaliditet(id);
ALTER TABLE KadrovskaDjelatniciRadnaMjesta ADD CONSTRAINT kadrovskadjelatniciradnamjesta_radnaorganizacijaid_fkey FOREIGN KEY (radnaorganizacijaid) REFERENCES radneorganizacije(id);
ALTER TABLE KadrovskaDjelatniciRadnaMjesta ADD CONSTRAINT kadrovskadjelatniciradnamjesta_radnomjestoid_fkey FOREIGN KEY (radnomjestoid) REFERENCES kadrovskaradnamjesta(id);
ALTER TABLE KadrovskaDjelatniciRadnaMjesta ADD CONSTRAINT kadrovskadjelatniciradnamjesta_radnovrijemeid_fkey FOREIGN KEY (radnovrijemeid) REFERENCES kadrovskaradnavremena(id);
ALTER TABLE KadrovskaDjelatniciRadnaMjesta ADD CONSTRAINT kadrovskadjelatniciradnamjesta_statusdjelatnikaid_fkey FOREIGN KEY (statusdjelatnikaid) REFERENCES kadrovskastatusidjelatnika(id);
ALTER TABLE KadrovskaDjelatniciRadnaMjesta ADD CONSTRAINT ck_kadrovskadjelatniciradnamjesta_primanja CHECK (((COALESCE((primaplacu)::integer, 0) = 1) OR (COALESCE((primadrugidohodak)::integer, 0) = 1) OR (COALESCE((nemaprimanja)::integer, 0) = 1))) NOT VALID;
ALTER TABLE KadrovskaDjelatniciRadnaMjesta ADD CONSTRAINT konacni_fd88eb780aa4 CHECK ((NOT (ARRAY[koeficijentrada, ugovorenibrojbodova, brojbodova, invalid, ugovorenibrojradnihsati, brojradnihsati] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX kadrovskadjelatniciradnamjesta_djelatnik ON public.kadrovskadjelatniciradnamjesta USING btree (djelatnikid, oddatuma);
CREATE INDEX kadrovskadjelatniciradnamjesta_ro ON public.kadrovskadjelatniciradnamjesta USING btree (radnaorganizacijaid, djelatnikid);
CREATE TRIGGER kadrovskadjelatniciradnamjesta_revizija BEFORE INSERT OR UPDATE ON public.kadrovskadjelatniciradnamjesta FOR EACH ROW EXECUTE FUNCTION kadrovska_revizija();
