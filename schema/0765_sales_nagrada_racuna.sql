-- The tip on a cash invoice names the member of staff who receives it, as on the till's receipts.
ALTER TABLE FakturiranjeZaglavlja ADD COLUMN IF NOT EXISTS NagradaDjelatnikID uuid;
-- A card kind no longer taken; the tip by card is offered only while some card is active.
ALTER TABLE FakturiranjeKartice ADD COLUMN IF NOT EXISTS KarticaNijeAktivna kwbit;
